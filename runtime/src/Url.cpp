/*
 * Splits a URL into scheme, host, port and the remaining text, and decides whether its transport
 * counts as private. parseUrl narrows views into the caller's text from left to right and copies
 * the pieces into the Url it returns; a failed check gives nullopt, not a half-filled result.
 * isPrivateTransport builds on this: it compares the scheme in the lower case parseUrl gives it
 * and hands the host to isLoopbackHost.
 */
#include "rt/Url.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace rt {

namespace {

// The cast is needed because std::isalnum is undefined for a negative char, which a byte above
// 0x7F may be.
bool isSchemeChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}

} // namespace

std::optional<Url> parseUrl(std::string_view text) {
    if (std::any_of(text.begin(), text.end(), [](char c) {
            const auto u = static_cast<unsigned char>(c);
            return u <= 0x20 || u == 0x7F;
        }))
        return std::nullopt;

    const std::size_t colon = text.find("://");
    // A colon found past position 0 means the text is not empty, so text[0] can be read here.
    if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(text[0])) ||
        !std::all_of(text.begin(), text.begin() + std::ptrdiff_t(colon), isSchemeChar))
        return std::nullopt;
    Url url;
    url.scheme.assign(text.substr(0, colon));
    std::transform(url.scheme.begin(), url.scheme.end(), url.scheme.begin(),
                   [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); });

    std::string_view authority = text.substr(colon + 3);
    const std::size_t end = authority.find_first_of("/?#");
    if (end != std::string_view::npos) {
        url.rest.assign(authority.substr(end));
        authority = authority.substr(0, end);
    }
    // The path is already cut off, so an '@' in it does no harm: "a/b@c" has the host a, while
    // "u:p@a" loses its user part.
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);

    std::string_view host = authority, port;
    if (authority.starts_with('[')) {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        // The brackets stay in the host, the form isLoopbackHost compares with: "[::1]:80" gives
        // "[::1]" and port 80.
        host = authority.substr(0, close + 1);
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (!after.starts_with(':')) return std::nullopt;
            port = after.substr(1);
        }
        if (host.size() < 3) return std::nullopt;
    } else if (const std::size_t c = authority.find(':'); c != std::string_view::npos) {
        host = authority.substr(0, c);
        port = authority.substr(c + 1);
    }
    if (host.empty()) return std::nullopt;
    if (!port.empty()) {
        // from_chars stops at the first character that is no digit, so comparing ptr with the end
        // refuses "80x".
        const auto [ptr, ec] = std::from_chars(port.data(), port.data() + port.size(), url.port);
        if (ec != std::errc() || ptr != port.data() + port.size() || url.port < 1 || url.port > 65535)
            return std::nullopt;
    } else if (authority.size() != host.size()) {
        return std::nullopt;  // "host:" with no port
    }
    url.host.assign(host);
    return url;
}

bool isLoopbackHost(std::string_view host) {
    std::string lower(host);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); });
    if (lower == "localhost" || lower == "[::1]") return true;
    // Exactly four decimal parts of 0..255, the first 127: "127.1" or "127.0.0.1.example" is not.
    int parts = 0;
    std::string_view rest = host;
    while (true) {
        const std::size_t dot = rest.find('.');
        // Without a further dot this takes all that is left. "127.1" ends with two parts, and
        // "127.0.0.1." leaves an empty fifth one; both return false.
        const std::string_view part = rest.substr(0, dot);
        int value = -1;
        const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || part.size() > 3 || ec != std::errc() || ptr != part.data() + part.size() || value > 255)
            return false;
        if (parts == 0 && value != 127) return false;
        ++parts;
        if (dot == std::string_view::npos) break;
        rest.remove_prefix(dot + 1);
    }
    return parts == 4;
}

bool isPrivateTransport(const Url& url) {
    return url.scheme == "https" || (url.scheme == "http" && isLoopbackHost(url.host));
}

} // namespace rt
