/*
 * Gives the keyboard focus to one field at a time and turns keys and typed text into edits and
 * events. FieldFocus updates m_focused before it raises an event, so handlers see the new state.
 * Handlers may call back in, so the code checks focus or visibility again after a dispatch that
 * more work follows. Hiding, disposing of or destroying a field gives up its focus, but of these
 * only hiding raises FOCUS_OUT. CHANGE follows an edit from user input that altered the text.
 */
#include "rt/EditingField.hpp"

namespace rt {

void FieldFocus::focus(EditingField& field) {
    EditingField* old = m_focused.get();
    if (old == &field) return;
    m_focused = &field;
    if (old) {
        Event out(TextField::FOCUS_OUT);
        old->dispatchEvent(out);
    }
    // The old field's handler may have moved the focus on.
    if (m_focused.get() != &field) return;
    focusChanged(&field);
    Event in(TextField::FOCUS_IN);
    field.dispatchEvent(in);
}

// Does nothing for a field without the focus, so callers need not ask first.
void FieldFocus::lose(EditingField& field, bool raise) {
    if (m_focused.get() != &field) return;
    m_focused.reset();
    focusChanged(nullptr);
    if (raise) {
        Event out(TextField::FOCUS_OUT);
        field.dispatchEvent(out);
    }
}

void FieldFocus::clear() {
    if (EditingField* f = focused()) lose(*f, true);
}

// m_edit reads m_style, not the moved-from parameter, so m_style must be declared before it.
EditingField::EditingField(FieldFocus& focus, TextFieldStyle style)
    : m_focus(&focus), m_style(std::move(style)), m_edit(m_style.multiline, m_style.maxLength) {}

EditingField::~EditingField() {
    if (FieldFocus* f = m_focus.get()) f->lose(*this, false);
}

void EditingField::setStyle(const TextFieldStyle& style) {
    m_style = style;
    // A single-line field drops the line breaks a multi-line one had, a shorter one the end.
    EditableText edit(style.multiline, style.maxLength);
    // setText() applies the new limits and leaves the caret at the end with no selection.
    edit.setText(m_edit.text());
    m_edit = edit;
}

void EditingField::setFocus() {
    if (FieldFocus* f = m_focus.get(); f && isShown()) f->focus(*this);
}

void EditingField::setVisible(bool visible) {
    if (m_disposed) return;
    m_visible = visible;
    if (FieldFocus* f = m_focus.get(); f && !visible) f->lose(*this, true);
}

void EditingField::dispose() {
    if (FieldFocus* f = m_focus.get()) f->lose(*this, false);
    m_disposed = true;
}

void EditingField::raise(std::string_view type) {
    Event e(type);
    dispatchEvent(e);
}

// The result tells whether the field took the key, not whether the text changed. KEY_DOWN goes out
// before the edit, so its handler still sees the old text.
bool EditingField::keyDown(Key key, bool shift) {
    if (!isShown()) return false;
    KeyboardEvent down(KEY_DOWN, key, shift);
    dispatchEvent(down);
    // The key's handler may have hidden the field.
    if (!isShown()) return true;
    bool changed = false;
    switch (key) {
    case Key::Backspace: changed = m_edit.backspace(); break;
    case Key::Delete: changed = m_edit.deleteForward(); break;
    case Key::Left: moveCaret(false, shift); break;
    case Key::Right: moveCaret(true, shift); break;
    case Key::Home: m_edit.setCaret(0, shift); break;
    case Key::End: m_edit.setCaret(m_edit.text().size(), shift); break;
    case Key::Enter:
        if (m_style.multiline) changed = m_edit.insert("\n");
        break;
    default: break;
    }
    if (changed) raise(CHANGE);
    return true;
}

void EditingField::textInput(std::string_view text) {
    if (isShown() && m_edit.insert(text)) raise(CHANGE);
}

std::string EditingField::cut() {
    if (!isShown() || !m_edit.hasSelection()) return {};
    std::string taken = m_edit.selectedText();
    // With a selection, backspace() removes exactly that; the check above keeps it from deleting
    // the character before the caret.
    m_edit.backspace();
    raise(CHANGE);
    return taken;
}

void EditingField::keyUp(Key key, bool shift) {
    if (!isShown()) return;
    KeyboardEvent up(KEY_UP, key, shift);
    dispatchEvent(up);
}

} // namespace rt
