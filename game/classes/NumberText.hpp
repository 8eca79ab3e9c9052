#pragma once

#include <charconv>
#include <string>

namespace game {

/// A number as the shortest text that reads back the same: "1500", "1234.5", "-412".
inline std::string formatNumber(double value) {
    char buf[64];
    const auto result = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, result.ptr);
}

} // namespace game
