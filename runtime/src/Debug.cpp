#include "rt/Debug.hpp"

#include "rt/Utf8.hpp"

#include <algorithm>
#include <cstdio>

namespace rt {

namespace {

// Code points a terminal or log viewer would act on rather than show: the C1 controls, the bidi
// marks, and what changes the layout of the text around it.
bool actsOnTheText(char32_t cp) {
    return (cp >= 0x80 && cp <= 0x9F) || cp == 0x061C || cp == 0x200E || cp == 0x200F || isLayoutControl(cp);
}

// Every byte of text that could forge, colour or reverse a line, escaped; backslashes too when
// asked, so that text quoted from outside cannot pass for an escape either.
std::string escaped(std::string_view text, bool backslashes) {
    std::string out;
    out.reserve(text.size());
    char hex[12];
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const std::size_t n = utf8SequenceLength(text, i, &cp);
        if (n == 0) {
            std::snprintf(hex, sizeof hex, "\\x%02X", unsigned(static_cast<unsigned char>(text[i])));
            out += hex;
            ++i;
            continue;
        }
        if (n == 1 && (cp < 0x20 || cp == 0x7F || (backslashes && cp == '\\'))) {
            std::snprintf(hex, sizeof hex, "\\x%02X", unsigned(cp));
            out += hex;
        } else if (n > 1 && actsOnTheText(cp)) {
            std::snprintf(hex, sizeof hex, "\\u%04X", unsigned(cp));
            out += hex;
        } else {
            out.append(text.substr(i, n));
        }
        i += n;
    }
    return out;
}

bool isPlainAscii(std::string_view line) {
    return std::all_of(line.begin(), line.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

} // namespace

void LineSink::write(std::string_view line) {
    // The last guard for whatever a caller put in the line unescaped: one line stays one line.
    std::string safe;
    if (!isPlainAscii(line)) {
        safe = escaped(line, false);
        line = safe;
    }
    if (m_capturing) m_lines.emplace_back(line);
    if (m_writer) m_writer(line);
}

std::vector<std::string> LineSink::take() {
    std::vector<std::string> out;
    out.swap(m_lines);
    return out;
}

std::string printable(std::string_view text, std::size_t limit) {
    const std::string_view shown = cutAtCharacter(text, limit);
    std::string out = escaped(shown, true);
    if (shown.size() < text.size()) out += "...";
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
