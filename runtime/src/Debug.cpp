#include "rt/Debug.hpp"

#include <cstdio>

namespace rt {

void LineSink::write(std::string_view line) {
    if (m_capturing) m_lines.emplace_back(line);
    if (m_writer) m_writer(line);
}

std::vector<std::string> LineSink::take() {
    std::vector<std::string> out;
    out.swap(m_lines);
    return out;
}

std::string printable(std::string_view text, std::size_t limit) {
    std::string out;
    for (const char c : text.substr(0, limit)) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F || c == '\\') {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", u);
            out += hex;
        } else {
            out += c;
        }
    }
    if (text.size() > limit) out += "...";
    return out;
}

namespace {
void printTo(std::FILE* f, std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), f);
    std::fputc('\n', f);
    std::fflush(f);
}
} // namespace

LineSink& debugOutput() {
    static LineSink sink([](std::string_view l) { printTo(stdout, l); });
    return sink;
}

LineSink& diagnostics() {
    static LineSink sink([](std::string_view l) { printTo(stderr, l); });
    return sink;
}

} // namespace rt
