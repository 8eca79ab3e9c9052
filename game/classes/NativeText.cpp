/*
 * Keeps a platform text input in step with a clip's position, size and style. The style setters
 * update the stored style first and then hand all of it to the input; the geometry setters store
 * their value and rerun the layout, which works only on the stage. Stage entry shows the input and
 * lays it out from what was stored before. Without a platform text input, style and geometry are
 * still stored, but text set here is dropped and reads back empty.
 */
#include "game/classes/NativeText.hpp"

#include "rt/Runtime.hpp"

#include <algorithm>
#include <cmath>

namespace game {

std::shared_ptr<NativeText> NativeText::make(unsigned numberOfLines) {
    auto text = std::make_shared<NativeText>(numberOfLines);
    text->buildFirstFrame();
    return text;
}

// A request for 0 lines counts as 1, so the line factor in the layout is never zero. The multiline
// flag has to be set before createField receives the style.
NativeText::NativeText(unsigned numberOfLines) : m_lines(std::max(1u, numberOfLines)) {
    m_style.multiline = m_lines > 1;
    if (auto host = rt::platform().textInput) m_st = host->createField(m_style);
    Clip::addEventListener(rt::Event::ADDED_TO_STAGE, this, &NativeText::onAddedToStage);
    Clip::addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &NativeText::onRemovedFromStage);
}

NativeText::~NativeText() {
    if (m_st) m_st->dispose();
}

bool NativeText::isNativeEvent(std::string_view type) {
    return std::find(NATIVE_EVENTS.begin(), NATIVE_EVENTS.end(), type) != NATIVE_EVENTS.end();
}

// The style lives here and goes whole to the native input, which takes the font, size, colour,
// alignment, keyboard, return key and auto-correction together.
void NativeText::setReturnKeyLabel(std::string label) {
    m_style.returnLabel = std::move(label);
    if (m_st) m_st->setStyle(m_style);
}

void NativeText::setSoftKeyboardType(rt::TextFieldStyle::Keyboard type) {
    m_style.keyboard = type;
    if (m_st) m_st->setStyle(m_style);
}

void NativeText::setAutoCorrect(bool on) {
    m_style.autoCorrect = on;
    if (m_st) m_st->setStyle(m_style);
}

void NativeText::setMaxLength(std::size_t characters) {
    m_style.maxLength = characters;
    if (m_st) m_st->setStyle(m_style);
}

void NativeText::setTextAlign(rt::TextFieldStyle::Align align) {
    m_style.align = align;
    if (m_st) m_st->setStyle(m_style);
}

void NativeText::setFontFamily(std::string family) {
    m_style.font = std::move(family);
    if (m_st) m_st->setStyle(m_style);
}

void NativeText::setColor(rt::Color color) {
    m_style.color = color;
    if (m_st) m_st->setStyle(m_style);
}

void NativeText::setText(std::string text) {
    if (m_st) m_st->setText(std::move(text));
}

std::string NativeText::text() const { return m_st ? m_st->text() : std::string(); }

void NativeText::setFontSize(double size) {
    m_style.size = size;
    if (m_st) m_st->setStyle(m_style);
    layout();
}

void NativeText::setBorderThickness(unsigned thickness) {
    m_border = thickness;
    layout();
}

void NativeText::setWidth(double width) {
    // Zero, negative, NaN and infinite widths become 0, and the cap of 1e9 keeps the conversion to
    // unsigned in range; 300.9 is stored as 300.
    m_width = width > 0 && std::isfinite(width) ? unsigned(std::min(width, 1e9)) : 0u;
    layout();
}

void NativeText::setX(double x) {
    Clip::setX(x);
    layout();
}

void NativeText::setY(double y) {
    Clip::setY(y);
    layout();
}

void NativeText::setPosition(double x, double y) {
    Clip::setPosition(x, y);
    layout();
}

void NativeText::assignFocus() {
    if (m_st) m_st->setFocus();
}

void NativeText::layout() {
    if (!isOnStage()) return;
    auto host = rt::platform().textInput;
    const rt::LineMetrics m =
        host ? host->measure(METRICS_SAMPLE, m_style.font, m_style.size, m_style.bold, m_style.italic) : rt::LineMetrics{};
    const double fh = m.ascent + m.descent;
    const double border = m_border;
    // Whole pixels, halves up.
    const auto nearest = [](double v) { return std::max(0.0, std::floor(v + 0.5)); };
    // With a line height of 24.3, 2 lines and a border of 3, this is 48.6 + 6 + 4 = 58.6, stored
    // as 59. At width 200 and font size 20 the viewport below gets 192.5 rounded to 193, by 28.6 *
    // 2 = 57.2 rounded to 57.
    m_height = unsigned(nearest(fh * m_lines + 2 * border + 4));
    if (m_st)
        m_st->setViewport({x() + border, y() + border, nearest(m_width - 2.5 * border),
                           nearest((2 * fh - m_style.size) * m_lines)});
    // Clearing first keeps repeated layouts from piling up outlines and removes the old one when
    // the border returns to 0.
    graphics().clear();
    if (m_border > 0) {
        graphics().lineStyle(border, rt::Color{0, 0, 0, 1});
        graphics().drawRect(0, 0, double(m_width) - border, double(m_height));
    }
}

void NativeText::onAddedToStage(rt::Event&) {
    // A second stage entry ends here, because the first exit has already disposed of the input.
    if (m_disposed || !m_st) return;
    m_st->setVisible(true);
    layout();
}

void NativeText::onRemovedFromStage(rt::Event&) {
    // Gone from the screen at once, for good.
    if (m_st) m_st->dispose();
    m_disposed = true;
}

} // namespace game
