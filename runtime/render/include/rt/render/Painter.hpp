#pragma once

#include "rt/Geometry.hpp"
#include "rt/Symbol.hpp"

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <utility>

namespace rt {
class Clip;
class Stage;
} // namespace rt

namespace rt::render {

class TextCache;
class PngCache;

/// Good suits a window redrawn many times a second; Best is for pictures that are kept.
enum class Quality { Good, Best };

/// Draws display trees with cairo and pango into whatever surface a cairo context targets (a
/// window, a snapshot, a screenshot), anti-aliased. It keeps what is costly to make: shaped text
/// layouts, glyph pictures at the pixel sizes they are shown, PNG files (each read once), and the
/// picture of a clip's own art once it was drawn twice alike (same frame, transform, colour and
/// alpha), until it changes or goes unused.
/// A missing font falls back to the kind's default with one diagnostics line per font; a PNG that
/// cannot be read is skipped with one diagnostics line per file. One thread only.
class Painter {
public:
    /// PNG art files are read relative to contentDir.
    explicit Painter(std::filesystem::path contentDir = {});
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// Draws the stage's whole display tree, also what stands beyond its sides; cr maps stage
    /// units to the device. Nothing is painted where nothing is drawn.
    void drawStage(cairo_t* cr, Stage& stage, Quality quality = Quality::Good);
    /// Draws a clip and its subtree (skipped when invisible, at alpha 0 or scaled to nothing); cr
    /// maps the clip's parent units to the device; parentColor is the colour transform above it.
    /// An in-memory picture (BitmapClip) is drawn above the clip's own art, filtered when the
    /// clip smooths it.
    void drawClip(cairo_t* cr, const Clip& clip, Quality quality = Quality::Good,
                  const ColorTransform& parentColor = {});
    /// Draws a clip's own art and children in the clip's own units: its own transform, alpha,
    /// colour transform and visibility are left out. cr maps the clip's units to the device.
    void drawContent(cairo_t* cr, const Clip& clip, Quality quality = Quality::Good);
    /// Draws one art shape in cr's current units through a colour transform, with its colours'
    /// alpha multiplied by alpha (0 to 1).
    void drawShape(cairo_t* cr, const ArtShape& shape, const ColorTransform& color = {}, double alpha = 1,
                   Quality quality = Quality::Good);
    /// Where a text run's laid-out line stands, in the run's units: aligned in its box; the width
    /// and height are the line's logical size (a run wider than its box stands out of it).
    Rect textLine(const TextArt& text);
    /// What a text run inks (the glyphs' extents) where textLine places it, in the run's units;
    /// empty for a run that draws nothing.
    Rect textInk(const TextArt& text);
    /// Bounds of what a clip and its subtree draw, in the clip's own units (text by its laid-out
    /// line, not only its box); empty when it draws nothing.
    Rect drawnBounds(const Clip& clip);
    /// Forgets the kept layouts, glyph and clip pictures; PNG files stay read.
    void clearCaches();
    /// On by default; off, every clip's art is drawn anew on every draw.
    void setClipCaching(bool on);

private:
    struct Pass;
    struct ClipPicture;
    bool drawOwnArtCached(Pass& pass, const Clip& clip, const ColorTransform& color, double alpha);
    void drawOwnArt(Pass& pass, const Clip& clip, const ColorTransform& color, double alpha);
    void drawBody(Pass& pass, const Clip& clip, const ColorTransform& color, double alpha);
    void drawPicture(Pass& pass, const Clip& clip, const ColorTransform& color, double alpha);
    void sweepClipPictures();
    void drawTree(Pass& pass, const Clip& clip, const ColorTransform& parentColor, double inheritedAlpha);
    void drawArt(Pass& pass, const ArtShape& shape, const ColorTransform& color, double alpha);
    void drawText(Pass& pass, const TextArt& text, const ColorTransform& color, double alpha);
    void drawGlyph(Pass& pass, const GlyphArt& glyph, const ColorTransform& color, double alpha);
    void drawBitmap(Pass& pass, const BitmapArt& bitmap, const ColorTransform& color, double alpha);
    Rect artBounds(const ArtShape& shape);

    std::unique_ptr<TextCache> m_text;
    std::unique_ptr<PngCache> m_png;
    std::unique_ptr<std::map<std::pair<const Clip*, int>, ClipPicture>> m_pictures;
    std::uint64_t m_drawSerial = 0;
    std::size_t m_pictureBytes = 0;
    bool m_clipCaching = true;
};

} // namespace rt::render
