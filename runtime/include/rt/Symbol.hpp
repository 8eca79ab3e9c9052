#pragma once

#include "rt/CueSheet.hpp"
#include "rt/Geometry.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace rt {

class Symbol;

/// A fill that runs from one colour to the next along the line from `from` to `to`: each stop is an
/// offset along the line (0 at `from`, 1 at `to`, ascending) and its colour; before the first stop
/// and past the last the end colours hold.
struct LinearGradient {
    Point from, to;
    std::vector<std::pair<double, Color>> stops;
};

/// Fill and outline of a vector shape; a shape with neither is invisible but still hit-testable.
/// A gradient paints the fill in place of the one colour (which is then its first stop's).
struct Paint {
    std::optional<Color> fill;
    std::optional<Color> stroke;
    double strokeWidth = 1;
    std::optional<LinearGradient> gradient;
};

/// Rectangle with top-left (x, y); a radius above 0 rounds its corners.
struct RectArt {
    double x = 0, y = 0, width = 0, height = 0, radius = 0;
    Paint paint;
};

/// Ellipse centred on (cx, cy).
struct EllipseArt {
    double cx = 0, cy = 0, rx = 0, ry = 0;
    Paint paint;
};

/// Closed polygon.
struct PolygonArt {
    std::vector<Point> points;
    Paint paint;
};

/// One command of a path: move, line, quadratic or cubic curve, close.
struct PathCommand {
    enum class Op { Move, Line, Quad, Cubic, Close };
    Op op = Op::Move;
    Point p[3]{};  // Move/Line: p[0]; Quad: control p[0], end p[1]; Cubic: p[0], p[1], end p[2]
};

/// Open or closed path; a fill closes each subpath for filling.
struct PathArt {
    std::vector<PathCommand> commands;
    Paint paint;
    bool roundCaps = true;
};

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

/// A run of text laid out in a box. Shaping (Arabic joining, right to left) happens at draw time.
struct TextArt {
    std::string text;
    std::string font = "Amiri";
    double size = 24;
    Color color{0, 0, 0, 1};
    bool bold = false;
    TextAlign align = TextAlign::Center;
    TextVAlign valign = TextVAlign::Middle;
    double x = 0, y = 0, width = 100, height = 40;
    /// Above 0: only the letters' outlines are drawn, lines this wide in the text's colour.
    double outline = 0;
};

/// One picture character (an emoji or a letter) from a named font, centred on (cx, cy), size in stage units.
struct GlyphArt {
    std::string glyph;
    std::string font = "Noto Color Emoji";
    double cx = 0, cy = 0, size = 64;
    /// Above 0: in place of the picture, the edges of its shape and of its colour areas as black
    /// lines this wide (a page to colour in).
    double outline = 0;
};

/// A PNG file (path relative to the content folder) drawn into the rectangle (x, y, width, height).
struct BitmapArt {
    std::string file;
    double x = 0, y = 0, width = 0, height = 0;
};

using ArtShape = std::variant<RectArt, EllipseArt, PolygonArt, PathArt, TextArt, GlyphArt, BitmapArt>;

/// One piece of a symbol's own drawing, shown on frames first..last, below the symbol's children.
struct Art {
    ArtShape shape;
    int firstFrame = 1;
    int lastFrame = std::numeric_limits<int>::max();
    bool covers(int frame) const { return frame >= firstFrame && frame <= lastFrame; }
};

/// The look and geometry a keyframe gives a placed child.
struct PlacedProps {
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    ColorTransform color;
};

/// A keyframe of a placement. With an easing it moves towards the next keyframe; without one it holds.
struct Keyframe {
    int frame = 1;
    PlacedProps props;
    std::string ease;  // empty: hold until the next keyframe
};

/// A child placed on a span of frames. Each placement gives one instance per continuous stay in its span.
struct Placement {
    std::string name;             // instance name, may be empty
    std::string symbolName;
    const Symbol* symbol = nullptr;  // resolved by Library::link; owned by the library
    int firstFrame = 1;
    int lastFrame = 1;
    int depth = 0;                // stacking: a lower depth stands below a higher one
    std::vector<Keyframe> keys;   // sorted by frame; the first is at firstFrame
    bool pointerEnabled = true;
    bool childPointerEnabled = true;

    bool covers(int frame) const { return frame >= firstFrame && frame <= lastFrame; }
    /// The props at a frame of the span: held or eased between keyframes.
    PlacedProps propsAt(int frame) const;
};

struct FrameLabel {
    std::string name;
    int frame = 1;
    friend bool operator==(const FrameLabel&, const FrameLabel&) = default;
};

/// The immutable definition of a clip: its frames, labels, placed children and art, read from content/.
class Symbol {
public:
    Symbol(std::string name, int frameCount);

    /// A symbol for tests or code: `Symbol::make("NextButton", 12, {{"animateIn", 2}})`.
    static std::shared_ptr<Symbol> make(std::string name, int frameCount, std::vector<FrameLabel> labels = {});

    const std::string& name() const { return m_name; }
    /// The key of the class registry; the symbol's name unless the content names another class.
    const std::string& className() const { return m_className; }
    int frameCount() const { return m_frameCount; }
    /// Labels in timeline order (by frame, then as written); several may share a frame.
    const std::vector<FrameLabel>& labels() const { return m_labels; }
    std::optional<int> labelFrame(std::string_view label) const;
    const std::vector<Placement>& placements() const { return m_placements; }
    const std::vector<Art>& art() const { return m_art; }
    /// Shapes that take the pointer in place of the drawn art; empty when the art itself is hit-tested.
    const std::vector<ArtShape>& hitArea() const { return m_hitArea; }
    /// The file the symbol was read from, for error messages; empty for symbols made in code.
    const std::string& source() const { return m_source; }
    /// The cues as read from the content, comments left out ("use" lines unexpanded).
    const std::vector<CueLine>& cueLines() const { return m_cueLines; }
    /// The checked cue sheet, once the load has bound it; nullptr without cues.
    const std::shared_ptr<const CueSheet>& cueSheet() const { return m_cueSheet; }

    // Building (loader, tests). A symbol is treated as immutable once a clip is made from it.
    void setClassName(std::string name) { m_className = std::move(name); }
    void setSource(std::string path) { m_source = std::move(path); }
    void addLabel(std::string name, int frame);
    /// Replaces every label at once, kept by frame, then in the given order.
    void setLabels(std::vector<FrameLabel> labels);
    Placement& addPlacement(Placement p);
    /// A child on frames first..last at depth with one held keyframe at (x, y).
    Placement& place(std::string instanceName, std::string symbolName, int first, int last, int depth,
                     double x = 0, double y = 0);
    void addArt(Art art) { m_art.push_back(std::move(art)); }
    void reserveArt(std::size_t count) { m_art.reserve(count); }
    void addHitShape(ArtShape shape) { m_hitArea.push_back(std::move(shape)); }
    std::vector<Placement>& mutablePlacements() { return m_placements; }
    void addCueLine(CueLine line) { m_cueLines.push_back(std::move(line)); }
    void setCueSheet(std::shared_ptr<const CueSheet> sheet) { m_cueSheet = std::move(sheet); }

private:
    std::string m_name;
    std::string m_className;
    int m_frameCount;
    std::vector<FrameLabel> m_labels;
    std::vector<Placement> m_placements;
    std::vector<Art> m_art;
    std::vector<ArtShape> m_hitArea;
    std::string m_source;
    std::vector<CueLine> m_cueLines;
    std::shared_ptr<const CueSheet> m_cueSheet;
};

/// Local bounds of one shape (outline included); text and glyphs use their boxes.
Rect shapeBounds(const ArtShape& shape);
/// Whether a local point lies on the filled (or, for strokes only, outlined) area of a shape.
bool shapeContains(const ArtShape& shape, Point p);

} // namespace rt
