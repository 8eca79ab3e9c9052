#pragma once

#include "rt/Clip.hpp"
#include "rt/TextInput.hpp"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace game {

/// One native text input of the platform (drawn by the platform above every clip) wrapped in a
/// display object that the form adds, places and removes like a child. The wrapper's x, y and
/// width are stage coordinates: it keeps the native input's viewport on them, with a height that
/// follows from the font's line metrics, and lays out when it enters the stage and on every set of
/// x, y, width, font size and border thickness (off the stage it only stores them). The native
/// input's own events (text changed, focus in and out, key down and up, the soft keyboard's three)
/// are registered on the native input and carry it as their target. Leaving the stage disposes of
/// the native input for good: a wrapper serves one showing.
class NativeText : public rt::Clip {
public:
    static constexpr std::array<std::string_view, 8> NATIVE_EVENTS = {
        rt::TextField::CHANGE,  rt::TextField::FOCUS_IN, rt::TextField::FOCUS_OUT,
        rt::TextField::KEY_DOWN, rt::TextField::KEY_UP,
        rt::TextField::SOFT_KEYBOARD_ACTIVATING, rt::TextField::SOFT_KEYBOARD_ACTIVATE,
        rt::TextField::SOFT_KEYBOARD_DEACTIVATE};
    /// The sample whose first line sizes the field.
    static constexpr std::string_view METRICS_SAMPLE = "QQQ";

    /// A wrapper of a native input of `numberOfLines` lines (several: a multi-line input).
    static std::shared_ptr<NativeText> make(unsigned numberOfLines = 1);
    explicit NativeText(unsigned numberOfLines = 1);
    ~NativeText() override;

    /// The native input; nullptr when the platform has no text input.
    rt::TextField* st() const { return m_st.get(); }

    void setReturnKeyLabel(std::string label);
    void setSoftKeyboardType(rt::TextFieldStyle::Keyboard type);
    void setAutoCorrect(bool on);
    /// The most characters the input holds (0: no bound); typed or pasted text beyond it is cut.
    void setMaxLength(std::size_t characters);
    void setTextAlign(rt::TextFieldStyle::Align align);
    void setFontFamily(std::string family);
    void setColor(rt::Color color);
    void setText(std::string text);
    std::string text() const;
    void setFontSize(double size);
    void setBorderThickness(unsigned thickness);
    /// Stored as whole pixels, the fraction cut (nothing below 0).
    void setWidth(double width);
    unsigned width() const { return m_width; }
    /// The height of the last layout: the font's height times the lines, the border twice, and 4.
    unsigned height() const { return m_height; }
    void setX(double x);
    void setY(double y);
    void setPosition(double x, double y);
    const rt::TextFieldStyle& style() const { return m_style; }
    /// Gives the native input the keyboard focus.
    void assignFocus();

    template <class T, class E>
    void addEventListener(std::string_view type, T* obj, void (T::*fn)(E&)) {
        if (m_st && isNativeEvent(type)) m_st->addEventListener(type, obj, fn);
        else Clip::addEventListener(type, obj, fn);
    }
    template <class T, class E>
    void removeEventListener(std::string_view type, T* obj, void (T::*fn)(E&)) {
        if (m_st && isNativeEvent(type)) m_st->removeEventListener(type, obj, fn);
        else Clip::removeEventListener(type, obj, fn);
    }
    static bool isNativeEvent(std::string_view type);

private:
    void layout();
    void onAddedToStage(rt::Event& e);
    void onRemovedFromStage(rt::Event& e);

    std::shared_ptr<rt::TextField> m_st;
    rt::TextFieldStyle m_style;
    unsigned m_lines;
    unsigned m_width = 0, m_height = 0, m_border = 0;
    bool m_disposed = false;
};

} // namespace game
