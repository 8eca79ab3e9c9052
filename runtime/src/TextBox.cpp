/*
 * Shows one changeable text in the style of the symbol's first TextArt, starting empty; setText
 * redraws the graphics only when the text differs.
 */
#include "rt/TextBox.hpp"

namespace rt {

TextBox::TextBox(const ClipInit& init) : Clip(init) {
    for (const auto& art : symbol().art())
        if (const auto* t = std::get_if<TextArt>(&art.shape)) {
            m_style = *t;
            break;
        }
    m_style.text.clear();
}

void TextBox::setText(std::string_view text) {
    if (text == m_style.text) return;
    m_style.text.assign(text);
    graphics().clear();
    if (!m_style.text.empty()) graphics().drawText(m_style);
}

} // namespace rt
