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

/// Whether a host names this machine's loopback interface: "localhost" (any case), a dotted
/// address 127.a.b.c, or "[::1]".
bool isLoopbackHost(std::string_view host);

/// Whether the address may carry a secret: https, or plain http to a loopback host (a local peer
/// that never leaves the machine).
bool isPrivateTransport(const Url& url);

} // namespace rt
