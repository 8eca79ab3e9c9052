#pragma once

#include "rt/Debug.hpp"

#include <cstdio>
#include <string>
#include <string_view>

namespace app {

/// Tells whoever started the program why it stops: "alifba: " and the line on stderr, whatever the
/// runtime does with its own logs. Paths, arguments and names in it come from outside; the line
/// goes out as every log line does, control characters, broken UTF-8 and bidi controls escaped,
/// so it stays the one line it was written as.
inline void complain(std::string_view line) {
    rt::LineSink stderrLine([](std::string_view l) {
        std::fwrite(l.data(), 1, l.size(), stderr);
        std::fputc('\n', stderr);
    });
    stderrLine.write("alifba: " + std::string(line));
}

} // namespace app
