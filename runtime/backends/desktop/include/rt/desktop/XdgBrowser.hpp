#pragma once

#include "rt/Browser.hpp"

#include <string>
#include <string_view>

namespace rt::desktop {

/// Opens web pages with xdg-open, started directly with the address as its one argument (no shell).
class XdgBrowser : public Browser {
public:
    /// `program` is looked up on PATH.
    explicit XdgBrowser(std::string program = "xdg-open") : m_program(std::move(program)) {}
    /// Only http:// and https:// addresses (the scheme in any case) with a host and without spaces or
    /// control characters; anything else is refused with a diagnostics line. True once the program
    /// was started; it runs on by itself.
    bool open(std::string_view url) override;

private:
    std::string m_program;
};

} // namespace rt::desktop
