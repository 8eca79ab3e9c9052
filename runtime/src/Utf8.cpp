/*
 * Decodes UTF-8 one character at a time and uses that to cut text without splitting a character. A
 * length of 0 marks a malformed sequence.
 */
#include "rt/Utf8.hpp"

namespace rt {

// The caller must pass i below text.size(). *cp is written only on success.
std::size_t utf8SequenceLength(std::string_view text, std::size_t i, char32_t* cp) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
        if (cp) *cp = c;
        return 1;
    }
    std::size_t n = 0;
    char32_t v = 0;
    if ((c & 0xE0) == 0xC0) n = 2, v = c & 0x1F;
    else if ((c & 0xF0) == 0xE0) n = 3, v = c & 0x0F;
    else if ((c & 0xF8) == 0xF0) n = 4, v = c & 0x07;
    else return 0;
    if (i + n > text.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        v = (v << 6) | (b & 0x3F);
    }
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms: C0 80 decodes to 0 with n = 2, below the least value 0x80.
    if (v < least[n] || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return 0;
    if (cp) *cp = v;
    return n;
}

bool isLayoutControl(char32_t cp) {
    return (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069) || cp == 0x2028 || cp == 0x2029;
}

std::string_view cutAtCharacter(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return text;
    std::size_t end = 0;
    while (end < limit) {
        const std::size_t n = utf8SequenceLength(text, end);
        // A malformed byte counts as one, so the loop always moves on.
        const std::size_t step = n == 0 ? 1 : n;
        if (end + step > limit) break;
        end += step;
    }
    return text.substr(0, end);
}

} // namespace rt
