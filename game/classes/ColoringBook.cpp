/*
 * Turns pointer movement on a canvas into coloured strokes and merges each finished stroke into a
 * single bitmap. A press opens a vector shape, moves extend it, and release calls flattenStroke,
 * which captures the whole canvas and replaces the old picture and the shape with the result. The
 * open-stroke flag and the weak references to shape and bitmap tie these steps together. Swatch
 * presses only change the colour that the next stroke will use.
 */
#include "game/classes/ColoringBook.hpp"

#include "game/classes/ColoringGame.hpp"
#include "game/classes/SoundFX.hpp"
#include "game/vem/VemTouchButton.hpp"

#include "rt/Debug.hpp"
#include "rt/Runtime.hpp"
#include "rt/Stage.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace game {

namespace {
constexpr std::string_view SWATCH_PREFIX = "but";

// The paper: what the canvas's own art covers on its frame, in its units.
rt::Rect paperOf(const rt::Clip& canvas) {
    // Unites the bounds of the art pieces that cover the current frame. If none does,
    // flattenStroke finds the result empty and sets no paper limit.
    rt::Rect r;
    for (const rt::Art& a : canvas.symbol().art())
        if (a.covers(canvas.currentFrame())) r = r.united(rt::shapeBounds(a.shape));
    return r;
}
} // namespace

ColoringBook::ColoringBook(const rt::ClipInit& init) : Clip(init) {
    addFrameScript(1, [this] { setup(); });
}

rt::Clip* ColoringBook::swatch(int index) const {
    return childByName(std::string(SWATCH_PREFIX) + std::to_string(index));
}

void ColoringBook::setup() {
    m_drawColor = COLORS[0];
    m_isDrawing = false;
    if (Clip* canvasMC = canvas()) {
        canvasMC->addEventListener(rt::PointerEvent::UP, this, &ColoringBook::onMouseUp);
        canvasMC->addEventListener(rt::PointerEvent::DOWN, this, &ColoringBook::onMouseDown);
        canvasMC->addEventListener(rt::PointerEvent::MOVE, this, &ColoringBook::onMouseMove);
    }
    for (int i = 0; i < SWATCH_COUNT; ++i) {
        Clip* button = swatch(i);
        if (!button) continue;
        // Frames count from 1 and swatches from 0. The frame shows the colour, so a swatch that is
        // a touch button is told to bypass its frame animations.
        button->gotoAndStop(i + 1);
        button->addEventListener(rt::PointerEvent::DOWN, this, &ColoringBook::onSwatchButtonPressed);
        if (auto* touch = dynamic_cast<VemTouchButton*>(button)) touch->setBypassFrameAnimations(true);
        // Below the row and transparent: the swatches stay unseen until animateIn places them and
        // restores their alpha.
        button->setY(Y_HIDE);
        button->setAlpha(0);
    }
}

void ColoringBook::onMouseDown(rt::PointerEvent& event) {
    // A stroke left open (released outside the canvas) is kept in the picture before the next
    // one starts, so the canvas never holds more than one open stroke.
    if (m_isDrawing) flattenStroke();
    Clip* canvasMC = canvas();
    if (!canvasMC) return;
    rt::Clip* shape = canvasMC->addChild(rt::Clip::make());
    m_drawingShape = shape;
    m_isDrawing = true;
    rt::Graphics& g = shape->graphics();
    // The colour is fixed when the stroke starts; choosing a swatch later does not recolour it.
    g.lineStyle(LINE_SIZE, rt::Color::rgb(m_drawColor));
    // Points are measured in the book's space but drawn in a child of the canvas, so canvas and
    // book must share origin and scale for paint to land under the pointer.
    const rt::Point p = globalToLocal(event.stagePoint());
    g.moveTo(p.x, p.y);
    // Draws to the point just moved to, so a press without any movement still adds a segment.
    drawLine(p);
    if (auto* game = dynamic_cast<ColoringGame*>(parent())) game->onPainted();
}

void ColoringBook::onMouseMove(rt::PointerEvent& event) {
    if (m_isDrawing) drawLine(globalToLocal(event.stagePoint()));
}

void ColoringBook::onMouseUp(rt::PointerEvent&) {
    if (m_isDrawing) flattenStroke();
}

void ColoringBook::drawLine(rt::Point bookPoint) {
    if (Clip* shape = m_drawingShape.get()) shape->graphics().lineTo(bookPoint.x, bookPoint.y);
}

void ColoringBook::flattenStroke() {
    // Cleared before anything can return early, so the stroke counts as ended even when no picture
    // can be made.
    m_isDrawing = false;
    Clip* canvasMC = canvas();
    if (!canvasMC) return;
    // The picture is drawn from the canvas's origin, where the paper starts, and reaches as far
    // as what the canvas holds, but no further than the paper: a stroke that runs over the
    // paper's edge is cut there, so no picture comes out larger than the one before it.
    const rt::Rect held = canvasMC->bounds(canvasMC);
    double right = held.right(), bottom = held.bottom();
    if (const rt::Rect paper = paperOf(*canvasMC); !paper.isEmpty()) {
        right = std::min(right, paper.right());
        bottom = std::min(bottom, paper.bottom());
    }
    // Rounded down to whole pixels so the picture cannot pass the limit. With paper ending at
    // 400.3 and a stroke reaching 420, the width is 400.3 * 2 = 800.6, hence 800 pixels, shown as
    // 400 units.
    const int w = int(std::floor(right * PICTURE_SCALE)), h = int(std::floor(bottom * PICTURE_SCALE));
    std::optional<rt::BitmapData> picture;
    // A platform without a renderer leaves the picture empty and takes the same path as a failed
    // capture.
    if (const auto& renderer = rt::platform().renderer) picture = renderer->captureClip(*canvasMC, w, h, PICTURE_SCALE, false);
    if (!picture) {
        // Without a picture the stroke stays as it is drawn.
        rt::diag("coloring: the painting could not be drawn; the stroke stays open on the canvas");
        // Only the reference is dropped. The shape remains a child of the canvas, so a later
        // capture includes it.
        m_drawingShape.reset();
        return;
    }
    auto bitmap = rt::BitmapClip::make(std::make_shared<const rt::BitmapData>(std::move(*picture)));
    bitmap->setScaleX(1 / PICTURE_SCALE);
    bitmap->setScaleY(1 / PICTURE_SCALE);
    auto* added = static_cast<rt::BitmapClip*>(canvasMC->addChild(bitmap));
    // The new bitmap already contains the old one and the stroke, so both can go now. Removing
    // either before the capture would lose its paint.
    if (rt::BitmapClip* old = m_lastBitmap.get()) canvasMC->removeChild(old);
    m_lastBitmap = added;
    if (Clip* shape = m_drawingShape.get()) canvasMC->removeChild(shape);
    m_drawingShape.reset();
}

void ColoringBook::stopPainting() {
    if (m_isDrawing) flattenStroke();
    if (Clip* canvasMC = canvas()) {
        // Done after the flattening above, because without these listeners no release could close
        // an open stroke.
        canvasMC->removeEventListener(rt::PointerEvent::UP, this, &ColoringBook::onMouseUp);
        canvasMC->removeEventListener(rt::PointerEvent::DOWN, this, &ColoringBook::onMouseDown);
        canvasMC->removeEventListener(rt::PointerEvent::MOVE, this, &ColoringBook::onMouseMove);
        canvasMC->setPointerEnabled(false);
        canvasMC->setChildPointerEnabled(false);
    }
}

void ColoringBook::onSwatchButtonPressed(rt::PointerEvent& event) {
    Clip* pressed = event.currentClip();
    if (!pressed) return;
    rt::Tweener& tweens = rt::stage().tweens();
    for (int i = 0; i < SWATCH_COUNT; ++i)
        if (Clip* button = swatch(i)) tweens.to(*button, {.y = Y_DOWN}, {.time = SWATCH_TWEEN_TIME});
    tweens.to(*pressed, {.y = Y_UP}, {.time = SWATCH_TWEEN_TIME});

    const std::string& name = pressed->name();
    // Stays 0 when no number can be read after the third character, which selects the first
    // colour. "but7" gives 7 and "but10" gives 10.
    int index = 0;
    if (name.size() > SWATCH_PREFIX.size())
        std::from_chars(name.data() + SWATCH_PREFIX.size(), name.data() + name.size(), index);
    rt::trace("Coloring color index: " + std::to_string(index));
    // A number outside the table leaves the previous colour selected, though the press still
    // sounds.
    if (index >= 0 && index < SWATCH_COUNT) m_drawColor = COLORS[std::size_t(index)];
    SoundFX::pop1();
}

void ColoringBook::animateIn() {
    rt::Tweener& tweens = rt::stage().tweens();
    for (int i = 0; i < SWATCH_COUNT; ++i) {
        Clip* button = swatch(i);
        if (!button) continue;
        button->setY(Y_HIDE);
        button->setAlpha(1);
        // Swatch 0 rises higher, matching the colour setup selects. Swatch 10 starts after 0.7 s
        // and arrives at 1.1 s.
        tweens.to(*button, {.y = i == 0 ? Y_UP : Y_DOWN}, {.time = SWATCH_TWEEN_TIME, .delay = SWATCH_STAGGER * i});
    }
}

void ColoringBook::hideAllButtons() {
    // Only the alpha changes, so animateIn can bring the row back by resetting both alpha and
    // height.
    for (int i = 0; i < SWATCH_COUNT; ++i)
        if (Clip* button = swatch(i)) button->setAlpha(0);
}

} // namespace game
