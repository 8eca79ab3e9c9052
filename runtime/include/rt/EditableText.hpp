#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace rt {

/// The text of a field being edited, with its caret and selection: byte offsets into the UTF-8
/// text, always on character boundaries. The selection runs between the anchor and the caret.
/// Text that comes in is cleaned: invalid UTF-8 and control characters are dropped (line breaks
/// too, unless the text is multi-line).
class EditableText {
public:
    explicit EditableText(bool multiline = false) : m_multiline(multiline) {}

    const std::string& text() const { return m_text; }
    /// Replaces the text (cleaned); the caret goes to the end, with no selection.
    void setText(std::string_view text);
    std::size_t caret() const { return m_caret; }
    std::size_t anchor() const { return m_anchor; }
    bool hasSelection() const { return m_caret != m_anchor; }
    /// The selection's start and end, in order.
    std::pair<std::size_t, std::size_t> selection() const;
    std::string selectedText() const;

    /// Puts the typed or pasted text in place of the selection, or at the caret; false when
    /// nothing changed (no selection and nothing left after cleaning).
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

private:
    bool removeSelection();

    std::string m_text;
    std::size_t m_caret = 0, m_anchor = 0;
    bool m_multiline;
};

} // namespace rt
