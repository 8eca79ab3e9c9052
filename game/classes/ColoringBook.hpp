#pragma once

#include "rt/BitmapClip.hpp"
#include "rt/Clip.hpp"
#include "rt/Event.hpp"

#include <array>
#include <cstdint>
#include <string_view>

namespace game {

/// The painting surface of the coloring game: a canvas (`canvasMC`) that takes free-hand strokes
/// in the selected colour, the outline of the letter's picture above it (`outlineMC`) and eleven
/// colour swatches (`but0` .. `but10`). Each finished stroke is flattened with everything painted
/// before into one picture of the paper (the canvas's own art, which starts at its origin), drawn
/// at twice its size and shown at half scale, so the canvas holds its own art, one picture and at
/// most the stroke being drawn; what a stroke paints beyond the paper is cut off. A stroke start
/// tells the book's parent (`onPainted`, when the parent is a coloring game).
class ColoringBook : public rt::Clip {
public:
    static constexpr int SWATCH_COUNT = 11;
    /// Colour of each swatch by index (0xRRGGBB); swatch i shows frame i + 1.
    static constexpr std::array<std::uint32_t, SWATCH_COUNT> COLORS = {
        0x231F20, 0x00A550, 0x8CC63E, 0x27A9E1, 0x1B75BB, 0x91268F,
        0xBE1E2D, 0xF78FA5, 0xF7931D, 0xFFF100, 0xFFFFFF,
    };
    static constexpr double LINE_SIZE = 10;
    static constexpr double Y_UP = 485;
    static constexpr double Y_DOWN = 505;
    static constexpr double Y_HIDE = 610;
    /// Seconds of each swatch move, and the delay between the swatches' starts as they rise in.
    static constexpr double SWATCH_TWEEN_TIME = 0.4;
    static constexpr double SWATCH_STAGGER = 0.07;
    /// The painting is drawn at this many pixels per canvas unit and shown at its inverse.
    static constexpr double PICTURE_SCALE = 2;

    explicit ColoringBook(const rt::ClipInit& init);

    /// The swatches rise in from below, swatch 0 raised, the others lowered.
    void animateIn();
    /// The swatches vanish where they stand; they still take presses.
    void hideAllButtons();
    /// From now on the canvas takes no strokes; a stroke still open is flattened first.
    void stopPainting();

    // Pointer handlers.
    void onMouseDown(rt::PointerEvent& event);
    void onMouseMove(rt::PointerEvent& event);
    void onMouseUp(rt::PointerEvent& event);
    void onSwatchButtonPressed(rt::PointerEvent& event);

    std::uint32_t drawColor() const { return m_drawColor; }
    bool isDrawing() const { return m_isDrawing; }
    rt::Clip* canvas() const { return childByName("canvasMC"); }
    /// The open stroke, else nullptr.
    rt::Clip* drawingShape() const { return m_drawingShape.get(); }
    /// The flattened painting, else nullptr before the first stroke ends.
    rt::BitmapClip* lastBitmap() const { return m_lastBitmap.get(); }
    rt::Clip* swatch(int index) const;

private:
    void setup();
    void drawLine(rt::Point bookPoint);
    /// Ends the open stroke: everything on the canvas becomes the one picture.
    void flattenStroke();

    std::uint32_t m_drawColor = COLORS[0];
    bool m_isDrawing = false;
    rt::Weak<rt::Clip> m_drawingShape;
    rt::Weak<rt::BitmapClip> m_lastBitmap;
};

} // namespace game
