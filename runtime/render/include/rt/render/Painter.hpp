#pragma once

#include "rt/Geometry.hpp"
#include "rt/Symbol.hpp"

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace rt {
class Clip;
class Stage;
} // namespace rt

namespace rt::render {

class TextCache;
class PngCache;

/// Good suits a window redrawn many times a second; Best is for pictures that are kept.
enum class Quality { Good, Best };

/// A rectangle of device pixels.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool isEmpty() const { return width <= 0 || height <= 0; }
    long long area() const { return isEmpty() ? 0 : (long long)width * height; }
    bool intersects(const PixelRect& o) const {
        return !isEmpty() && !o.isEmpty() && x < o.x + o.width && o.x < x + width && y < o.y + o.height &&
               o.y < y + height;
    }
    PixelRect united(const PixelRect& o) const;
    PixelRect intersected(const PixelRect& o) const;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// Full-width bands of the target's rows that hold all the rectangles (near bands joined), or the
/// whole target when they cover most of it. Cairo's rasteriser gives a pixel the same coverage
/// whatever limits the drawing to some rows, but not when it is limited in x: so a drawing limited
/// to bands comes out as a whole drawing does there.
std::vector<PixelRect> frameBands(const std::vector<PixelRect>& rects, const PixelRect& target);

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

    /// For a target that keeps its pixels from one frame to the next (a window): looks at the stage
    /// as drawStage would draw it through toDevice into a width x height target and gives the
    /// bands (frameBands) holding the pixels that differ from the frame measured before it: where
    /// each changed clip was and where it is now (a clip whose art is shown from a kept picture
    /// from now on counts as changed, but only in a frame that changes anyway). Empty when nothing
    /// changed; the whole target for the first frame, after a change of size or forgetFrame(), and
    /// when most of it changed.
    std::vector<PixelRect> frameChanges(Stage& stage, const cairo_matrix_t& toDevice, int width, int height);
    /// Draws the stage as frameChanges measured it last, on white, in the rectangles only (the
    /// overlay above it in each): cr maps stage units to the device as toDevice did. Bands come out
    /// as a whole drawing of that frame gives them.
    void drawFrame(cairo_t* cr, Stage& stage, const std::vector<PixelRect>& rects,
                   const std::function<void(cairo_t*)>& overlay = nullptr);
    /// The next frameChanges gives the whole target.
    void forgetFrame();
    /// Forgets the kept layouts, glyph and clip pictures; PNG files stay read.
    void clearCaches();
    /// On by default; off, every clip's art is drawn anew on every draw.
    void setClipCaching(bool on);
    /// On by default: the window's outlines are drawn by the painter's own rasteriser where it
    /// draws them as cairo does. Off, they are all cairo's, to compare the two.
    void setOwnOutlines(bool on);
    /// Clip pictures, kept for drawing and for frames alike, hold at most this many bytes: making
    /// one more first lets go of those used longest ago. Lowering it lets go of them at once.
    void setPictureBudget(std::size_t bytes);
    /// The bytes the kept clip pictures hold now.
    std::size_t pictureBytes() const { return m_pictureBytes; }
    /// Whether a picture of this clip's art is kept now, for drawing or for frames.
    bool keepsPictureOf(const Clip& clip) const;

private:
    struct Pass;
    struct ClipPicture;
    struct Picture;
    struct FrameClip;
    struct Frame;
    bool drawOwnArtCached(Pass& pass, const Clip& clip, const ColorTransform& color, double alpha);
    struct PictureArea;
    PictureArea pictureArea(const Clip& clip, const std::vector<std::size_t>& art, const cairo_matrix_t& ctm);
    void makePicture(Pass& pass, Picture& picture, const Clip& clip, const PictureArea& area, const cairo_matrix_t& ctm,
                     const ColorTransform& color, double alpha);
    void paintPicture(cairo_t* cr, const Picture& picture, const cairo_matrix_t& ctm);
    void keepPicture(Pass& pass, Picture& picture, const Clip& clip, const PictureArea& area, const cairo_matrix_t& ctm,
                     const ColorTransform& color, double alpha);
    void usePicture(cairo_t* cr, Picture& picture, const cairo_matrix_t& ctm);
    void dropPicture(Picture& picture);
    /// Lets go of every clip picture, kept for drawing and for frames.
    void dropClipPictures();
    void planTree(Frame& frame, const Clip& clip, const cairo_matrix_t& parent, const ColorTransform& parentColor,
                  double inheritedAlpha, std::uint64_t group, const PixelRect& area, PixelRect& subtree);
    void planOwnArt(Frame& frame, FrameClip& f, const Clip& clip, const cairo_matrix_t& ctm, const ColorTransform& color,
                    double alpha, std::uint64_t group, const PixelRect& area);
    void settlePictures(Frame& frame);
    void releasePicture(FrameClip& f);
    Rect frameArtBounds(const ArtShape& shape);
    bool drawFrameArt(Pass& pass, const Clip& clip, const ColorTransform& color, double alpha);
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
    std::unique_ptr<Frame> m_frame;
    std::uint64_t m_drawSerial = 0;
    std::list<Picture*> m_keptPictures;  // the one used last first
    std::size_t m_pictureBytes = 0;
    std::size_t m_pictureBudget;
    bool m_clipCaching = true;
    bool m_ownOutlines = true;
};

} // namespace rt::render
