#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace rt {

/// Standard Base64 (RFC 4648 alphabet, '=' padding) on one line, never broken; empty input gives "".
std::string base64Encode(std::span<const std::uint8_t> bytes);
/// The bytes of the text, encoded as above.
std::string base64Encode(std::string_view text);

} // namespace rt
