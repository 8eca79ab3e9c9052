#pragma once

#include "rt/Bitmap.hpp"
#include "rt/Renderer.hpp"
#include "rt/TextMetrics.hpp"
#include "rt/render/Painter.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace rt::render {

/// The largest picture side captureStage makes, in pixels.
inline constexpr int MAX_CAPTURE_SIDE = 16384;

/// The stage drawn through `scale` on both axes into an opaque RGB picture on white, at best
/// quality: round(width * scale) x round(height * scale) pixels, so 2048 x 1536 at scale 2 for a
/// 1024 x 768 stage. A scale that is not above 0, or a side above MAX_CAPTURE_SIDE, gives nullopt
/// and a diagnostics line.
std::optional<Bitmap> captureStage(Painter& painter, Stage& stage, double scale);
/// Renderer::captureClip with this painter; a side above MAX_CAPTURE_SIDE gives nullopt and a
/// diagnostics line.
std::optional<BitmapData> captureClip(Painter& painter, const Clip& clip, int width, int height, double scale,
                                      bool transparent);
/// What is drawn above the stage, as the window draws its native text fields; cr maps stage units
/// to the picture.
using StageOverlay = std::function<void(cairo_t* cr)>;

/// What a window of width x height pixels shows of the stage (StageView): the full stage height,
/// centred, with the area beyond the stage's sides on a wider window and the sides cut on a
/// narrower one, and the overlay above it; opaque RGB on white, at best quality. A side below 1 or
/// above MAX_CAPTURE_SIDE gives nullopt and a diagnostics line.
std::optional<Bitmap> captureView(Painter& painter, Stage& stage, int width, int height,
                                  const StageOverlay& overlay = nullptr);

/// The renderer of the desktop and of screenshots: stage pictures drawn with cairo and pango.
class CairoRenderer : public Renderer {
public:
    explicit CairoRenderer(std::shared_ptr<Painter> painter);
    std::optional<Bitmap> captureStage(Stage& stage, double scale) override;
    std::optional<BitmapData> captureClip(const Clip& clip, int width, int height, double scale,
                                          bool transparent) override;
    Painter& painter() { return *m_painter; }

private:
    std::shared_ptr<Painter> m_painter;
};

/// Text measured by its ink, shaped as the painter draws it: what clip bounds use for text.
class PainterTextMetrics : public TextMetrics {
public:
    /// Shares the painter's layouts; without one it makes its own painter on first use.
    explicit PainterTextMetrics(std::shared_ptr<Painter> painter = nullptr) : m_painter(std::move(painter)) {}
    Rect inkBounds(const TextArt& text) override;

private:
    std::shared_ptr<Painter> m_painter;
};

} // namespace rt::render
