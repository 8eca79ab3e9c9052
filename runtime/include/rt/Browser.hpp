#pragma once

#include <string_view>

namespace rt {

/// Opens web pages; only http and https addresses are accepted.
class Browser {
public:
    virtual ~Browser() = default;
    /// False when the address was refused or could not be handed on.
    virtual bool open(std::string_view url) = 0;
};

} // namespace rt
