#pragma once

#include <cstddef>
#include <string_view>

namespace rt {

/// The length of the well-formed UTF-8 sequence at text[i], or 0 when the bytes there are not one
/// (a stray or missing continuation byte, an overlong form, a surrogate, a code point past
/// U+10FFFF). With a well-formed one, cp receives its code point.
std::size_t utf8SequenceLength(std::string_view text, std::size_t i, char32_t* cp = nullptr);

/// Characters that change how the text around them is laid out rather than showing anything:
/// bidi embeddings, overrides and isolates (U+202A..U+202E, U+2066..U+2069), and the line and
/// paragraph separators (U+2028, U+2029). In a name one can reverse what follows it on screen.
bool isLayoutControl(char32_t cp);

/// The longest start of text of at most `limit` bytes that does not end inside a well-formed
/// UTF-8 sequence.
std::string_view cutAtCharacter(std::string_view text, std::size_t limit);

} // namespace rt
