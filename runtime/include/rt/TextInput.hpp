#pragma once

#include "rt/EventDispatcher.hpp"
#include "rt/Geometry.hpp"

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
};

/// A single-line native text field drawn above every clip.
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
    virtual void setText(std::string text) = 0;
    /// In stage units.
    virtual void setViewport(const Rect& viewport) = 0;
    virtual void setStyle(const TextFieldStyle& style) = 0;
    virtual void setFocus() = 0;
    virtual void setVisible(bool visible) = 0;
    /// Takes the field off the screen; it raises nothing afterwards.
    virtual void dispose() = 0;
};

struct LineMetrics {
    double ascent = 0, descent = 0;
};

class TextInputHost {
public:
    virtual ~TextInputHost() = default;
    virtual std::shared_ptr<TextField> createField(const TextFieldStyle& style) = 0;
    virtual LineMetrics measure(std::string_view sample, const std::string& font, double size) const = 0;
};

} // namespace rt
