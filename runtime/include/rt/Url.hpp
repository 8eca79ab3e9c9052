#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rt {

/// The parts of an absolute URL of the form scheme://[user@]host[:port][/path][?query][#fragment].
struct Url {
    std::string scheme;  // lower case
    std::string host;    // as written; an IPv6 address keeps its brackets
    int port = 0;        // 0 when none is written
    std::string rest;    // the path, query and fragment, from the first '/', '?' or '#'
};

/// The URL's parts, or nullopt when the text is not such a URL: no scheme, no "//", no host, a port
/// that is not 1..65535, or any space or control character anywhere.
std::optional<Url> parseUrl(std::string_view text);

} // namespace rt
