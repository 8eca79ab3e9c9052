#pragma once

#include "rt/EditableText.hpp"
#include "rt/TextInput.hpp"

#include <string_view>

namespace rt {

class EditingField;

/// Which field of a text-input host has the keyboard focus. At most one at a time.
class FieldFocus : public Trackable {
public:
    EditingField* focused() const { return m_focused.get(); }
    /// The focus leaves its field, which raises FOCUS_OUT; nothing without one.
    void clear();

protected:
    /// Called after each change of the focused field (nullptr: none).
    virtual void focusChanged(EditingField* now) { (void)now; }

private:
    friend class EditingField;
    void focus(EditingField& field);
    void lose(EditingField& field, bool raise);

    Weak<EditingField> m_focused;
};

/// A text field whose editing and events are the same on every backend: the backend feeds it keys
/// and typed text, and shows it. Typing a key raises KEY_DOWN, then the key's edit (Backspace,
/// Delete, arrows, Home, End; Enter starts a line only in a multi-line field), CHANGE when the text
/// changed; the typed text that follows a key is put in at the caret and raises CHANGE; the key's
/// release raises KEY_UP. A hidden or disposed field takes none of it.
class EditingField : public TextField {
public:
    EditingField(FieldFocus& focus, TextFieldStyle style);
    ~EditingField() override;

    std::string text() const override { return m_edit.text(); }
    void setText(std::string text) override { m_edit.setText(text); }
    void setViewport(const Rect& viewport) override { m_viewport = viewport; }
    void setStyle(const TextFieldStyle& style) override;
    void setFocus() override;
    bool hasFocus() const override { return m_focus && m_focus->focused() == this; }
    void setVisible(bool visible) override;
    void dispose() override;

    /// A key went down; false when the field takes no keys now.
    bool keyDown(Key key, bool shift = false);
    /// Text typed, pasted or composed, put in place of the selection.
    void textInput(std::string_view text);
    void keyUp(Key key, bool shift = false);
    /// Takes the selection out (raising CHANGE) and returns it; "" without one.
    std::string cut();

    const Rect& viewport() const { return m_viewport; }
    const TextFieldStyle& style() const { return m_style; }
    const EditableText& editing() const { return m_edit; }
    EditableText& editing() { return m_edit; }
    bool isShown() const { return m_visible && !m_disposed; }
    bool isDisposed() const { return m_disposed; }

protected:
    /// Left and right: one character back or on in the text; a backend that lays the text out
    /// moves by what the eye sees (right to left in Arabic).
    virtual void moveCaret(bool right, bool extend) { m_edit.step(right, extend); }
    void raise(std::string_view type);

private:
    Weak<FieldFocus> m_focus;
    TextFieldStyle m_style;
    EditableText m_edit;
    Rect m_viewport;
    bool m_visible = false, m_disposed = false;
};

} // namespace rt
