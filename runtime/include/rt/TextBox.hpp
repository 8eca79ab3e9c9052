#pragma once

#include "rt/Clip.hpp"

#include <string>
#include <string_view>

namespace rt {

/// A clip that shows a text set by code, empty at first. It takes its font, size, colour,
/// alignment and box from the first text item of its symbol's art; that item is still drawn as
/// the content gives it, so a symbol meant for this class leaves the item's text empty. Without
/// such an item the text is drawn in the default style, in a box of 100 x 40 from the origin.
class TextBox : public Clip {
public:
    explicit TextBox(const ClipInit& init);
    const std::string& text() const { return m_style.text; }
    /// Shows the text; the same text again draws nothing anew.
    void setText(std::string_view text);

private:
    TextArt m_style;
};

} // namespace rt
