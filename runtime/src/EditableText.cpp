/*
 * Edits a UTF-8 string with a caret and an anchor, both byte offsets into m_text; the selection is
 * the range between them. New text passes through clean() before it is stored, which keeps m_text
 * well-formed, so characters can be stepped over by looking at continuation bytes alone. Edits
 * that take a selection away share removeSelection(), and each edit reports whether the text
 * changed. m_maxLength counts code points, not bytes, and 0 means no limit.
 */
#include "rt/EditableText.hpp"

#include "rt/Utf8.hpp"

#include <algorithm>

namespace rt {

namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The start of well-formed text of at most `characters` code points.
std::string_view firstCharacters(std::string_view text, std::size_t characters) {
    // The end moves by whole characters, so the cut cannot split one: two characters of "aéb" are
    // three bytes.
    std::size_t end = 0;
    for (; end < text.size() && characters > 0; --characters) end = EditableText::nextBoundary(text, end);
    return text.substr(0, end);
}

} // namespace

std::string EditableText::clean(std::string_view text, bool keepLineBreaks) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const std::size_t n = utf8SequenceLength(text, i, &cp);
        // A byte that starts no valid sequence is dropped alone, and decoding tries again at the
        // next byte.
        if (n == 0) {
            ++i;
            continue;
        }
        const auto c = static_cast<unsigned char>(text[i]);
        const bool control = n == 1 && (c < 0x20 || c == 0x7F);
        // C1 controls (U+0080..U+009F) are two bytes, 0xC2 0x80..0x9F.
        const bool c1 = n == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
        // Bidi overrides and isolates would reverse or hide what is typed around them on screen,
        // and in every copy of the text.
        if ((!control && !c1 && !isLayoutControl(cp)) || (keepLineBreaks && c == '\n')) out.append(text.substr(i, n));
        i += n;
    }
    return out;
}

// Steps back one byte, then on over continuation bytes to the character's first: in "aé", offset 3
// goes to 2, then to 1. An offset past the end counts as the end.
std::size_t EditableText::previousBoundary(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    if (offset == 0) return 0;
    --offset;
    while (offset > 0 && isContinuation(static_cast<unsigned char>(text[offset]))) --offset;
    return offset;
}

std::size_t EditableText::nextBoundary(std::string_view text, std::size_t offset) {
    if (offset >= text.size()) return text.size();
    ++offset;
    while (offset < text.size() && isContinuation(static_cast<unsigned char>(text[offset]))) ++offset;
    return offset;
}

// Counts the bytes that start a character, so "é" in two bytes is 1. A combining mark is a code
// point of its own and counts too.
std::size_t EditableText::length(std::string_view text) {
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) { return !isContinuation(static_cast<unsigned char>(c)); }));
}

void EditableText::setText(std::string_view text) {
    m_text = clean(text, m_multiline);
    // firstCharacters() returns a prefix, so its size is the number of bytes to keep.
    if (m_maxLength > 0) m_text.resize(firstCharacters(m_text, m_maxLength).size());
    m_caret = m_anchor = m_text.size();
}

std::pair<std::size_t, std::size_t> EditableText::selection() const {
    return {std::min(m_caret, m_anchor), std::max(m_caret, m_anchor)};
}

std::string EditableText::selectedText() const {
    const auto [from, to] = selection();
    return m_text.substr(from, to - from);
}

bool EditableText::removeSelection() {
    if (!hasSelection()) return false;
    const auto [from, to] = selection();
    m_text.erase(from, to - from);
    m_caret = m_anchor = from;
    return true;
}

// The selection goes even when nothing of the new text is left after cleaning or the limit; the
// result is still true then, because the text changed.
bool EditableText::insert(std::string_view text) {
    std::string add = clean(text, m_multiline);
    bool changed = removeSelection();
    if (m_maxLength > 0) {
        // Cleaned first, so what is dropped takes no room.
        const std::size_t kept = length(m_text);
        // Room is measured after the selection is gone: with a limit of 5 and 2 of 5 characters
        // selected, 2 new ones fit.
        add.resize(kept >= m_maxLength ? 0 : firstCharacters(add, m_maxLength - kept).size());
    }
    if (!add.empty()) {
        m_text.insert(m_caret, add);
        m_caret += add.size();
        m_anchor = m_caret;
        changed = true;
    }
    return changed;
}

bool EditableText::backspace() {
    if (removeSelection()) return true;
    if (m_caret == 0) return false;
    const std::size_t from = previousBoundary(m_text, m_caret);
    m_text.erase(from, m_caret - from);
    m_caret = m_anchor = from;
    return true;
}

bool EditableText::deleteForward() {
    if (removeSelection()) return true;
    if (m_caret >= m_text.size()) return false;
    // The caret stays put, and the anchor already equals it, since there is no selection here.
    m_text.erase(m_caret, nextBoundary(m_text, m_caret) - m_caret);
    return true;
}

// An offset inside a character moves back to its start, so later edits at the caret cannot split
// it. With extend the anchor stays, and the selection grows or shrinks from the caret's side.
void EditableText::setCaret(std::size_t offset, bool extend) {
    offset = std::min(offset, m_text.size());
    while (offset > 0 && offset < m_text.size() && isContinuation(static_cast<unsigned char>(m_text[offset]))) --offset;
    m_caret = offset;
    if (!extend) m_anchor = m_caret;
}

void EditableText::step(bool forward, bool extend) {
    if (!extend && hasSelection()) {
        // An arrow without shift drops the selection at its side, as text fields do.
        const auto [from, to] = selection();
        setCaret(forward ? to : from);
        return;
    }
    setCaret(forward ? nextBoundary(m_text, m_caret) : previousBoundary(m_text, m_caret), extend);
}

void EditableText::selectAll() {
    m_anchor = 0;
    // With the caret at the end, a following extended step moves the end of the selection, not its
    // start.
    m_caret = m_text.size();
}

} // namespace rt
