/*
 * Answers timeline and geometry questions about symbols: how a placed child looks on a frame,
 * which frame a label names, and what area a piece of art covers. Art shapes are a variant,
 * visited once for bounds and once for hits; paths are flattened first, so both work on the same
 * polylines. Placement::propsAt searches keys by frame, relying on the sort done in
 * Symbol::addPlacement, and labels are likewise kept in frame order.
 */
#include "rt/Symbol.hpp"

#include "rt/Easing.hpp"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

double lerp(double a, double b, double t) { return a + (b - a) * t; }

ColorTransform lerp(const ColorTransform& a, const ColorTransform& b, double t) {
    ColorTransform o;
    o.redMultiplier = lerp(a.redMultiplier, b.redMultiplier, t);
    o.greenMultiplier = lerp(a.greenMultiplier, b.greenMultiplier, t);
    o.blueMultiplier = lerp(a.blueMultiplier, b.blueMultiplier, t);
    o.alphaMultiplier = lerp(a.alphaMultiplier, b.alphaMultiplier, t);
    o.redOffset = lerp(a.redOffset, b.redOffset, t);
    o.greenOffset = lerp(a.greenOffset, b.greenOffset, t);
    o.blueOffset = lerp(a.blueOffset, b.blueOffset, t);
    o.alphaOffset = lerp(a.alphaOffset, b.alphaOffset, t);
    return o;
}

// Curves are flattened into this many segments for hit tests and bounds.
constexpr int kCurveSteps = 16;

// Gives one polyline per subpath, tracking the current point so each command starts where the last
// ended. A curve adds points for i = 1 to 16 only, because its start is already in the polyline.
std::vector<std::vector<Point>> flatten(const std::vector<PathCommand>& commands) {
    std::vector<std::vector<Point>> polys;
    Point cur{};
    auto open = [&]() -> std::vector<Point>& {
        // A path that draws before its first Move starts from the default point.
        if (polys.empty()) polys.push_back({cur});
        return polys.back();
    };
    for (const auto& c : commands) {
        switch (c.op) {
        case PathCommand::Op::Move:
            cur = c.p[0];
            polys.push_back({cur});
            break;
        case PathCommand::Op::Line:
            open().push_back(c.p[0]);
            cur = c.p[0];
            break;
        case PathCommand::Op::Quad: {
            auto& poly = open();
            const Point s = cur;
            for (int i = 1; i <= kCurveSteps; ++i) {
                const double t = double(i) / kCurveSteps, u = 1 - t;
                // Here p[0] is the control point and p[1] the end. At i = 8, t is 0.5 and start,
                // control and end weigh 0.25, 0.5 and 0.25.
                poly.push_back({u * u * s.x + 2 * u * t * c.p[0].x + t * t * c.p[1].x,
                                u * u * s.y + 2 * u * t * c.p[0].y + t * t * c.p[1].y});
            }
            cur = c.p[1];
            break;
        }
        case PathCommand::Op::Cubic: {
            auto& poly = open();
            const Point s = cur;
            for (int i = 1; i <= kCurveSteps; ++i) {
                const double t = double(i) / kCurveSteps, u = 1 - t;
                poly.push_back({u * u * u * s.x + 3 * u * u * t * c.p[0].x + 3 * u * t * t * c.p[1].x + t * t * t * c.p[2].x,
                                u * u * u * s.y + 3 * u * u * t * c.p[0].y + 3 * u * t * t * c.p[1].y + t * t * t * c.p[2].y});
            }
            cur = c.p[2];
            break;
        }
        case PathCommand::Op::Close:
            if (!polys.empty() && !polys.back().empty()) cur = polys.back().front();
            // A Line that follows without a Move continues from the closed subpath's start. If
            // nothing follows, a single point stays behind, which polygonsContain skips for having
            // fewer than three.
            polys.push_back({cur});
            break;
        }
    }
    return polys;
}

// Even-odd rule over every subpath, each closed for the test.
bool polygonsContain(const std::vector<std::vector<Point>>& polys, Point p) {
    bool inside = false;
    for (const auto& poly : polys) {
        const std::size_t n = poly.size();
        if (n < 3) continue;
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const Point& a = poly[i];
            const Point& b = poly[j];
            // The first test wants the ends on different sides of p.y, which also rules out
            // horizontal edges and so a division by zero. The second wants the crossing to the
            // right of p. For a square from 0 to 10 and p = (5, 5), only the edge at x = 10
            // qualifies: one flip, inside.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
    }
    return inside;
}

double segmentDistance(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    // Projects p onto the line through a and b, then clamps to the segment. With a = (0, 0), b =
    // (10, 0) and p = (13, 4), t is 1.3, clamped to 1, and the distance is 5. A segment of no
    // length keeps t at 0 and measures to a.
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool strokeContains(const std::vector<std::vector<Point>>& polys, Point p, double halfWidth, bool closed) {
    for (const auto& poly : polys) {
        // A lone point has no segment for the loop below, so it counts as a round dot.
        if (poly.size() == 1 && std::hypot(p.x - poly[0].x, p.y - poly[0].y) <= halfWidth) return true;
        for (std::size_t i = 1; i < poly.size(); ++i)
            if (segmentDistance(p, poly[i - 1], poly[i]) <= halfWidth) return true;
        // With two points the closing edge would only retrace the single segment.
        if (closed && poly.size() > 2 && segmentDistance(p, poly.back(), poly.front()) <= halfWidth) return true;
    }
    return false;
}

Rect pointsBounds(const std::vector<std::vector<Point>>& polys) {
    Rect r;
    for (const auto& poly : polys)
        for (const auto& q : poly) r = r.united(Rect{q.x, q.y, 0, 0});
    return r;
}

double strokeHalf(const Paint& paint) { return paint.stroke ? paint.strokeWidth / 2 : 0; }

} // namespace

// Takes the last key at or before the frame and blends towards the next one. Frames before the
// first key use the first key's props; frames after the last use the last's. A key with an empty
// ease holds its props until the next key.
PlacedProps Placement::propsAt(int frame) const {
    if (keys.empty()) return {};
    auto next = std::upper_bound(keys.begin(), keys.end(), frame,
                                 [](int f, const Keyframe& k) { return f < k.frame; });
    // Must come before next - 1, which would otherwise step in front of the first key.
    if (next == keys.begin()) return keys.front().props;
    const Keyframe& key = *(next - 1);
    if (next == keys.end() || key.ease.empty() || key.frame == frame) return key.props;
    const Keyframe& to = *next;
    // upper_bound puts to.frame above frame, so the divisor is above zero. Keys at 1 and 11 give 5
    // / 10 = 0.5 for frame 6, before easing.
    const double t = ease(key.ease, double(frame - key.frame) / double(to.frame - key.frame));
    PlacedProps o;
    o.x = lerp(key.props.x, to.props.x, t);
    o.y = lerp(key.props.y, to.props.y, t);
    o.scaleX = lerp(key.props.scaleX, to.props.scaleX, t);
    o.scaleY = lerp(key.props.scaleY, to.props.scaleY, t);
    o.rotation = lerp(key.props.rotation, to.props.rotation, t);
    o.alpha = lerp(key.props.alpha, to.props.alpha, t);
    // Visibility cannot be blended; it switches at the next key.
    o.visible = key.props.visible;
    o.color = lerp(key.props.color, to.props.color, t);
    return o;
}

// m_className copies the member, not the parameter, which has already been moved from, so m_name
// must stay declared before it. A frame count below 1 becomes 1.
Symbol::Symbol(std::string name, int frameCount)
    : m_name(std::move(name)), m_className(m_name), m_frameCount(std::max(1, frameCount)) {}

std::shared_ptr<Symbol> Symbol::make(std::string name, int frameCount, std::vector<FrameLabel> labels) {
    auto s = std::make_shared<Symbol>(std::move(name), frameCount);
    for (auto& l : labels) s->addLabel(std::move(l.name), l.frame);
    return s;
}

// With duplicate names the label on the lowest frame wins, as the list is in frame order.
std::optional<int> Symbol::labelFrame(std::string_view label) const {
    for (const auto& l : m_labels)
        if (l.name == label) return l.frame;
    return std::nullopt;
}

// The stable sort keeps labels of one frame in the order given, matching addLabel, which inserts
// after those already on that frame.
void Symbol::setLabels(std::vector<FrameLabel> labels) {
    std::stable_sort(labels.begin(), labels.end(), [](const FrameLabel& a, const FrameLabel& b) { return a.frame < b.frame; });
    m_labels = std::move(labels);
}

void Symbol::addLabel(std::string name, int frame) {
    auto at = std::upper_bound(m_labels.begin(), m_labels.end(), frame,
                               [](int f, const FrameLabel& l) { return f < l.frame; });
    m_labels.insert(at, FrameLabel{std::move(name), frame});
}

// Keys are sorted here only, so a caller that edits them through the returned reference must keep
// them in frame order for propsAt.
Placement& Symbol::addPlacement(Placement p) {
    std::sort(p.keys.begin(), p.keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.frame < b.frame; });
    m_placements.push_back(std::move(p));
    return m_placements.back();
}

// The single key makes propsAt give the same x and y for every frame.
Placement& Symbol::place(std::string instanceName, std::string symbolName, int first, int last, int depth, double x,
                         double y) {
    Placement p;
    p.name = std::move(instanceName);
    p.symbolName = std::move(symbolName);
    p.firstFrame = first;
    p.lastFrame = last;
    p.depth = depth;
    Keyframe k;
    k.frame = first;
    k.props.x = x;
    k.props.y = y;
    p.keys.push_back(k);
    return addPlacement(std::move(p));
}

Rect shapeBounds(const ArtShape& shape) {
    struct Visitor {
        Rect operator()(const RectArt& r) const {
            return Rect{r.x, r.y, r.width, r.height}.inflated(strokeHalf(r.paint));
        }
        Rect operator()(const EllipseArt& e) const {
            return Rect{e.cx - e.rx, e.cy - e.ry, 2 * e.rx, 2 * e.ry}.inflated(strokeHalf(e.paint));
        }
        Rect operator()(const PolygonArt& p) const { return pointsBounds({p.points}).inflated(strokeHalf(p.paint)); }
        // Measured on the flattened points, so control points that lie off the curve do not widen
        // the box.
        Rect operator()(const PathArt& p) const {
            return pointsBounds(flatten(p.commands)).inflated(strokeHalf(p.paint));
        }
        Rect operator()(const TextArt& t) const { return {t.x, t.y, t.width, t.height}; }
        Rect operator()(const GlyphArt& g) const { return {g.cx - g.size / 2, g.cy - g.size / 2, g.size, g.size}; }
        Rect operator()(const BitmapArt& b) const { return {b.x, b.y, b.width, b.height}; }
    };
    return std::visit(Visitor{}, shape);
}

bool shapeContains(const ArtShape& shape, Point p) {
    struct Visitor {
        Point p;
        bool operator()(const RectArt& r) const {
            const Rect box{r.x, r.y, r.width, r.height};
            if (r.paint.fill || !r.paint.stroke) {
                if (!box.contains(p)) return false;
                // Square corners need no more than the box test.
                if (r.radius <= 0) return true;
                // Outside the rounded corners the box does not count.
                const double rad = std::min({r.radius, r.width / 2, r.height / 2});
                // The clamp finds the nearest point of the box shrunk by rad; p is inside when it
                // lies within rad of it. For a 100 by 50 box at the origin with radius 10, (2, 2)
                // clamps to (10, 10), about 11.3 away: a miss. (50, 2) clamps to (50, 10), 8 away:
                // a hit.
                const double cx = std::clamp(p.x, r.x + rad, r.x + r.width - rad);
                const double cy = std::clamp(p.y, r.y + rad, r.y + r.height - rad);
                return std::hypot(p.x - cx, p.y - cy) <= rad;
            }
            // A rectangle with only a stroke is hit on its frame alone: a width of 4 reaches 2
            // outwards and 2 inwards from the edge.
            return box.inflated(r.paint.strokeWidth / 2).contains(p) &&
                   !box.inflated(-r.paint.strokeWidth / 2).contains(p);
        }
        bool operator()(const EllipseArt& e) const {
            const double h = strokeHalf(e.paint);
            const double rx = e.rx + h, ry = e.ry + h;
            // Guards the divisions below against a zero radius.
            if (rx <= 0 || ry <= 0) return false;
            const double dx = (p.x - e.cx) / rx, dy = (p.y - e.cy) / ry;
            return dx * dx + dy * dy <= 1;
        }
        bool operator()(const PolygonArt& poly) const {
            if ((poly.paint.fill || !poly.paint.stroke) && polygonsContain({poly.points}, p)) return true;
            return poly.paint.stroke && strokeContains({poly.points}, p, poly.paint.strokeWidth / 2, true);
        }
        bool operator()(const PathArt& path) const {
            const auto polys = flatten(path.commands);
            // With neither fill nor stroke the shape is a hit area: its fill counts.
            if ((path.paint.fill || !path.paint.stroke) && polygonsContain(polys, p)) return true;
            return path.paint.stroke && strokeContains(polys, p, path.paint.strokeWidth / 2, false);
        }
        bool operator()(const TextArt& t) const { return Rect{t.x, t.y, t.width, t.height}.contains(p); }
        bool operator()(const GlyphArt& g) const {
            return Rect{g.cx - g.size / 2, g.cy - g.size / 2, g.size, g.size}.contains(p);
        }
        bool operator()(const BitmapArt& b) const { return Rect{b.x, b.y, b.width, b.height}.contains(p); }
    };
    return std::visit(Visitor{p}, shape);
}

} // namespace rt
