#pragma once

#include "rt/EventDispatcher.hpp"
#include "rt/Geometry.hpp"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace rt {

struct TextFieldStyle {
    std::string font = "Comic Neue";
    double size = 20;
    Color color{0, 0, 0, 1};
    enum class Align { Left, Center, Right } align = Align::Left;
    enum class Keyboard { Default, Email, Number } keyboard = Keyboard::Default;
    std::string returnLabel = "done";
    bool autoCorrect = false;
    bool bold = false;
    bool italic = false;
    /// Several lines: Enter starts a new line instead of only raising its key events.
    bool multiline = false;
    /// The most characters (code points) the field holds, 0 for no bound: text typed, pasted or
    /// set beyond it is cut.
    std::size_t maxLength = 0;
};

/// The keys a text field tells apart; every other key is Other, and typed text is Character.
enum class Key { Character, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, Escape, Other };

/// A key pressed or released in the focused text field; its target is the field.
class KeyboardEvent : public Event {
public:
    KeyboardEvent(std::string_view type, Key key, bool shift = false) : Event(type), m_key(key), m_shift(shift) {}
    Key key() const { return m_key; }
    bool shiftKey() const { return m_shift; }

private:
    Key m_key;
    bool m_shift;
};

/// A single-line (or, with TextFieldStyle::multiline, several-line) native text field drawn above
/// every clip. Its events carry the field itself as their target. Setting the text by code raises
/// nothing; typing raises KEY_DOWN, then CHANGE once the text has changed, then KEY_UP.
class TextField : public EventDispatcher {
public:
    static constexpr std::string_view CHANGE = "change";
    static constexpr std::string_view FOCUS_IN = "focusIn";
    static constexpr std::string_view FOCUS_OUT = "focusOut";
    static constexpr std::string_view KEY_DOWN = "keyDown";
    static constexpr std::string_view KEY_UP = "keyUp";
    static constexpr std::string_view SOFT_KEYBOARD_ACTIVATING = "softKeyboardActivating";
    static constexpr std::string_view SOFT_KEYBOARD_ACTIVATE = "softKeyboardActivate";
    static constexpr std::string_view SOFT_KEYBOARD_DEACTIVATE = "softKeyboardDeactivate";

    virtual std::string text() const = 0;
    /// The caret goes to the end; nothing is raised.
    virtual void setText(std::string text) = 0;
    /// In stage units.
    virtual void setViewport(const Rect& viewport) = 0;
    virtual void setStyle(const TextFieldStyle& style) = 0;
    /// Takes the keyboard focus: the field that had it raises FOCUS_OUT, then this one FOCUS_IN,
    /// inside the call. A hidden or disposed field does not take it.
    virtual void setFocus() = 0;
    virtual bool hasFocus() const = 0;
    /// A hidden field is not drawn and gives up the focus (raising FOCUS_OUT).
    virtual void setVisible(bool visible) = 0;
    /// Takes the field off the screen at once; it raises nothing afterwards and cannot be shown
    /// again.
    virtual void dispose() = 0;
};

struct LineMetrics {
    double ascent = 0, descent = 0;
};

class TextInputHost {
public:
    virtual ~TextInputHost() = default;
    /// A new field, hidden until setVisible(true), with an empty text.
    virtual std::shared_ptr<TextField> createField(const TextFieldStyle& style) = 0;
    /// The ascent and descent of the first line of `sample` set in the font at `size` stage units
    /// (bold or italic as asked).
    virtual LineMetrics measure(std::string_view sample, const std::string& font, double size, bool bold = false,
                                bool italic = false) const = 0;
};

} // namespace rt
