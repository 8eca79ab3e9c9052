#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace rt {

/// The text of a field being edited, with its caret and selection: byte offsets into the UTF-8
/// text, always on character boundaries. The selection runs between the anchor and the caret.
/// Text that comes in is cleaned: invalid UTF-8 and control characters are dropped (line breaks
/// too, unless the text is multi-line). With a maximum length, the text holds at most that many
/// characters (code points): what comes in beyond it is cut at a character.
class EditableText {
public:
    explicit EditableText(bool multiline = false, std::size_t maxLength = 0)
        : m_multiline(multiline), m_maxLength(maxLength) {}

    const std::string& text() const { return m_text; }
    /// The most characters the text holds; 0: no bound.
    std::size_t maxLength() const { return m_maxLength; }
    /// Replaces the text (cleaned, cut to the maximum length); the caret goes to the end, with no
    /// selection.
    void setText(std::string_view text);
    std::size_t caret() const { return m_caret; }
    std::size_t anchor() const { return m_anchor; }
    bool hasSelection() const { return m_caret != m_anchor; }
    /// The selection's start and end, in order.
    std::pair<std::size_t, std::size_t> selection() const;
    std::string selectedText() const;

    /// Puts the typed or pasted text in place of the selection, or at the caret, as much of its
    /// start as the maximum length leaves room for; false when nothing changed (no selection and
    /// nothing left after cleaning, or no room).
    bool insert(std::string_view text);
    /// Removes the selection, or the character before the caret; false when nothing changed.
    bool backspace();
    /// Removes the selection, or the character after the caret; false when nothing changed.
    bool deleteForward();
    /// Moves the caret to the byte offset (snapped back to a character boundary, clamped to the
    /// text); with extend the anchor stays, else the selection goes.
    void setCaret(std::size_t offset, bool extend = false);
    /// One character towards the end of the text (forward) or its start.
    void step(bool forward, bool extend = false);
    void selectAll();

    /// The offset of the character boundary before (after) the offset in the text.
    static std::size_t previousBoundary(std::string_view text, std::size_t offset);
    static std::size_t nextBoundary(std::string_view text, std::size_t offset);
    /// The text with invalid UTF-8 and control characters dropped (line breaks kept when asked).
    static std::string clean(std::string_view text, bool keepLineBreaks);
    /// The number of characters (code points) of well-formed UTF-8 text.
    static std::size_t length(std::string_view text);

private:
    bool removeSelection();

    std::string m_text;
    std::size_t m_caret = 0, m_anchor = 0;
    bool m_multiline;
    std::size_t m_maxLength;
};

} // namespace rt
