#include "Outline.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <vector>

namespace rt::render {

namespace {

// Coverage of pixels added up from the edges of closed polygons: each edge adds the signed area
// between it and the right side of each row it crosses, so a row's running sum is the share of
// each pixel that the polygons cover, counted with their turning. Pieces that meet exactly add up
// to the shape they tile; pieces that overlap add up beyond full, which is taken as full.
class CoverMask {
public:
    void reset(int x, int y, int width, int height) {
        m_x = x;
        m_y = y;
        m_width = width;
        m_height = height;
        m_stride = width + 2;  // the cells right of the last pixel take what spills over
        m_cells.assign(std::size_t(m_stride) * std::size_t(height), 0.0f);
    }

    // A closed polygon of device points, counted `times` times.
    void polygon(const double* xy, std::size_t n, double times) {
        for (std::size_t i = 0, j = n - 1; i < n; j = i++)
            edge(xy[2 * j] - m_x, xy[2 * j + 1] - m_y, xy[2 * i] - m_x, xy[2 * i + 1] - m_y, times);
    }

    // The coverage as bytes, in rows of `stride` from `out`.
    void bytes(unsigned char* out, int stride) const {
        for (int y = 0; y < m_height; ++y) {
            const float* row = m_cells.data() + std::size_t(y) * std::size_t(m_stride);
            unsigned char* o = out + std::ptrdiff_t(y) * stride;
            float sum = 0;
            unsigned char value = 0;
            for (int x = 0; x < m_width;) {
                // Cells no edge touched keep the coverage: most of a shape's inside.
                if (x + 8 <= m_width) {
                    std::uint64_t a, b, c, d;
                    std::memcpy(&a, row + x, 8);
                    std::memcpy(&b, row + x + 2, 8);
                    std::memcpy(&c, row + x + 4, 8);
                    std::memcpy(&d, row + x + 6, 8);
                    if ((a | b | c | d) == 0) {
                        std::memset(o + x, value, 8);
                        x += 8;
                        continue;
                    }
                }
                sum += row[x];
                value = static_cast<unsigned char>(std::min(1.0f, std::abs(sum)) * 255.0f + 0.5f);
                o[x++] = value;
            }
        }
    }

private:
    // In the mask's own units, where every point lies at or right of the origin; what lies above
    // or below the mask's rows adds nothing to them.
    void edge(double x0, double y0, double x1, double y1, double times) {
        if (y0 == y1) return;
        double dir = times;
        if (y0 > y1) {
            std::swap(x0, x1);
            std::swap(y0, y1);
            dir = -dir;
        }
        const double dxdy = (x1 - x0) / (y1 - y0);
        if (y0 < 0) {
            x0 -= dxdy * y0;
            y0 = 0;
        }
        y1 = std::min(y1, double(m_height));
        double x = x0;
        for (int y = int(y0); double(y) < y1; ++y) {
            const double top = std::max(double(y), y0), bottom = std::min(double(y + 1), y1);
            const double xnext = x0 + dxdy * (bottom - y0);
            const double d = (bottom - top) * dir;
            float* row = m_cells.data() + std::size_t(y) * std::size_t(m_stride);
            const double xa = std::min(x, xnext), xb = std::max(x, xnext);
            const int ia = int(xa);
            const double fa = xa - ia;
            int ib = int(xb);
            ib += double(ib) < xb;
            if (ib <= ia + 1) {
                // Within one pixel: the area right of the edge's middle.
                const double mid = 0.5 * (xa + xb) - ia;
                row[ia] += float(d * (1 - mid));
                row[ia + 1] += float(d * mid);
            } else {
                // Across several: the triangle in the first, a share per pixel, the rest in the last.
                const double s = 1.0 / (xb - xa);
                const double a0 = 0.5 * s * (1 - fa) * (1 - fa);
                const double fb = xb - ib + 1;
                const double am = 0.5 * s * fb * fb;
                row[ia] += float(d * a0);
                if (ib == ia + 2) {
                    row[ia + 1] += float(d * (1 - a0 - am));
                } else {
                    const double a1 = s * (1.5 - fa);
                    row[ia + 1] += float(d * (a1 - a0));
                    for (int i = ia + 2; i < ib - 1; ++i) row[i] += float(d * s);
                    const double a2 = a1 + (ib - ia - 3) * s;
                    row[ib - 1] += float(d * (1 - a2 - am));
                }
                row[ib] += float(d * am);
            }
            x = xnext;
        }
    }

    int m_x = 0, m_y = 0, m_width = 0, m_height = 0, m_stride = 0;
    std::vector<float> m_cells;
};

struct Pt {
    double x, y;
};

// A closed polygon of an outline: its points in Scratch::corners from `begin` to `end`, counted
// `times` times, for the subpath `part`.
struct Ring {
    std::size_t begin, end;
    double times;
    int part;
};

// An edge of a ring and the box about it, for finding those that meet.
struct Edge {
    double x0, y0, x1, y1, left, right;
    int ring, index;
};

// A point of the path in cairo's fixed point, 1/256 of a device pixel.
struct Fixed {
    std::int32_t x, y;
    bool operator==(const Fixed&) const = default;
};

struct Scratch {
    CoverMask mask;
    std::vector<double> corners;
    std::vector<Ring> rings;
    std::vector<Edge> edges;
    std::vector<Pt> points, tangentsIn, tangentsOut, curveTangents;
    std::vector<Fixed> curvePoints;
    std::vector<int> starts;
    std::vector<char> closed;
    std::vector<Pt> dirs;
    std::vector<double> lengths, cuts, reaches, pen, side, other;
    std::vector<signed char> turns;
    std::vector<unsigned char> bytes;
    double penRadius = 0, penTurn = 0;
};

Fixed fixedOf(double x, double y) { return {std::int32_t(std::lround(x * 256)), std::int32_t(std::lround(y * 256))}; }

Pt unitOf(Fixed from, Fixed to) {
    const double dx = double(to.x - from.x), dy = double(to.y - from.y), len = std::sqrt(dx * dx + dy * dy);
    return {dx / len, dy / len};
}

// A cubic's control points, split in halves as cairo splits them until each piece lies within
// the tolerance of its chord: the outline's edges pass through the pieces' ends, offset across
// the curve's own direction there, so that they lie where cairo's do.
struct Knots {
    Fixed a, b, c, d;
};

Fixed half(Fixed p, Fixed q) { return {p.x + ((q.x - p.x) >> 1), p.y + ((q.y - p.y) >> 1)}; }

double errorSquared(const Knots& k) {
    double bdx = (k.b.x - k.a.x) / 256.0, bdy = (k.b.y - k.a.y) / 256.0;
    double cdx = (k.c.x - k.a.x) / 256.0, cdy = (k.c.y - k.a.y) / 256.0;
    if (!(k.a == k.d)) {
        const double dx = (k.d.x - k.a.x) / 256.0, dy = (k.d.y - k.a.y) / 256.0, v = dx * dx + dy * dy;
        auto off = [&](double& ex, double& ey) {
            const double u = ex * dx + ey * dy;
            if (u >= v) {
                ex -= dx;
                ey -= dy;
            } else if (u > 0) {
                ex -= u / v * dx;
                ey -= u / v * dy;
            }
        };
        off(bdx, bdy);
        off(cdx, cdy);
    }
    return std::max(bdx * bdx + bdy * bdy, cdx * cdx + cdy * cdy);
}

// Appends the pieces' ends after the first, each with the curve's direction there.
void decompose(Knots k, double tolerance2, Fixed& last, std::vector<Fixed>& points, std::vector<Pt>& tangents, bool& ok) {
    if (!ok) return;
    if (errorSquared(k) < tolerance2) {
        if (k.a == last) return;
        if (k.a == k.b) {
            ok = false;  // no direction: cairo turns the outline about the point
            return;
        }
        last = k.a;
        points.push_back(k.a);
        tangents.push_back(unitOf(k.a, k.b));
        return;
    }
    const Fixed ab = half(k.a, k.b), bc = half(k.b, k.c), cd = half(k.c, k.d);
    const Fixed abbc = half(ab, bc), bccd = half(bc, cd), mid = half(abbc, bccd);
    decompose({k.a, ab, abbc, mid}, tolerance2, last, points, tangents, ok);
    decompose({mid, bccd, cd, k.d}, tolerance2, last, points, tangents, ok);
}

constexpr double NO_TANGENT = 9;  // a tangent's x where the direction is the chord's

// Where a path turns further than this (its cosine), cairo's pen and its choice of the pen's
// corners about the point show more than the outline's edges do; such a point is cairo's.
constexpr double SHARPEST_TURN = -0.5;

// How many half widths of its outline a shape must measure across to be drawn here.
constexpr double SMALL_SHAPE = 6;

// Reads the path in device units into subpaths of distinct points, curves split as cairo splits
// them, with the curve's direction at the points on one (both ways) and at its ends (the one
// way); false where a subpath is a dot (cairo draws one for round ends) or its ends are butt, or
// a curve turns back within one piece.
bool readPath(cairo_t* cr, bool roundCaps, double cusp, Scratch& s) {
    // Saved and restored rather than set back: setting the matrix works out its inverse anew,
    // which can part from the one kept in the last bit, and move the text drawn after.
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_path_t* path = cairo_copy_path(cr);
    const double tolerance = cairo_get_tolerance(cr);
    cairo_restore(cr);
    s.points.clear();
    s.tangentsIn.clear();
    s.tangentsOut.clear();
    s.starts.clear();
    s.closed.clear();
    bool ok = path->status == CAIRO_STATUS_SUCCESS;
    bool lone = false;  // the last subpath is a move that no line or close follows
    Fixed current{};
    auto dropLoneMove = [&] {
        // A move alone draws nothing.
        if (lone) {
            s.points.pop_back();
            s.tangentsIn.pop_back();
            s.tangentsOut.pop_back();
            s.starts.pop_back();
            s.closed.pop_back();
            lone = false;
        }
    };
    const Pt none{NO_TANGENT, 0};
    auto add = [&](Fixed f, Pt in, Pt out) {
        s.points.push_back({f.x / 256.0, f.y / 256.0});
        s.tangentsIn.push_back(in);
        s.tangentsOut.push_back(out);
        current = f;
    };
    std::vector<Fixed>& curvePoints = s.curvePoints;
    std::vector<Pt>& curveTangents = s.curveTangents;
    for (int i = 0; ok && i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_t& h = path->data[i];
        if (h.header.type == CAIRO_PATH_MOVE_TO) {
            dropLoneMove();
            s.starts.push_back(int(s.points.size()));
            s.closed.push_back(0);
            add(fixedOf(path->data[i + 1].point.x, path->data[i + 1].point.y), none, none);
            lone = true;
        } else if (h.header.type == CAIRO_PATH_LINE_TO && !s.starts.empty()) {
            const Fixed p = fixedOf(path->data[i + 1].point.x, path->data[i + 1].point.y);
            if (!(p == current)) add(p, none, none);
            lone = false;
        } else if (h.header.type == CAIRO_PATH_CURVE_TO && !s.starts.empty()) {
            const Knots k{current, fixedOf(path->data[i + 1].point.x, path->data[i + 1].point.y),
                          fixedOf(path->data[i + 2].point.x, path->data[i + 2].point.y),
                          fixedOf(path->data[i + 3].point.x, path->data[i + 3].point.y)};
            lone = false;
            const Fixed initial = !(k.a == k.b) ? k.b : !(k.a == k.c) ? k.c : k.d;
            const Fixed final = !(k.c == k.d) ? k.c : k.b;
            if ((k.a == k.b && k.c == k.d) || k.a == initial || final == k.d) {
                // A straight line, as cairo takes it.
                if (!(k.d == current)) add(k.d, none, none);
                continue;
            }
            s.tangentsOut.back() = unitOf(k.a, initial);
            curvePoints.clear();
            curveTangents.clear();
            Fixed last = k.a;
            decompose(k, tolerance * tolerance, last, curvePoints, curveTangents, ok);
            for (std::size_t j = 0; j < curvePoints.size(); ++j) add(curvePoints[j], curveTangents[j], curveTangents[j]);
            const Pt end = unitOf(final, k.d);
            // Where the curve turns sharply between two of its pieces' ends, cairo rounds it about
            // the first.
            Pt before = s.tangentsOut[s.tangentsOut.size() - 1 - curvePoints.size()];
            curveTangents.push_back(end);
            for (const Pt& t : curveTangents) {
                if (before.x * t.x + before.y * t.y < cusp) ok = false;
                before = t;
            }
            if (k.d == current) {
                s.tangentsIn.back() = end;  // the last piece ends where the curve does
                s.tangentsOut.back() = none;
            } else {
                add(k.d, end, none);
            }
        } else if (h.header.type == CAIRO_PATH_CLOSE_PATH && !s.starts.empty()) {
            s.closed.back() = 1;
            lone = false;
        } else {
            ok = false;
        }
    }
    cairo_path_destroy(path);
    dropLoneMove();
    s.starts.push_back(int(s.points.size()));
    for (std::size_t k = 0; ok && k + 1 < s.starts.size(); ++k) {
        int n = s.starts[k + 1] - s.starts[k];
        const Pt& first = s.points[std::size_t(s.starts[k])];
        const Pt& last = s.points[std::size_t(s.starts[k + 1] - 1)];
        if (s.closed[k] && n > 1 && first.x == last.x && first.y == last.y) --n;
        if (n < (s.closed[k] ? 3 : 2) || (!s.closed[k] && !roundCaps)) ok = false;
    }
    return ok;
}

// Twice the signed area of the triangle a, b, c: which side of ab c lies on.
double side(double ax, double ay, double bx, double by, double cx, double cy) {
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

bool edgesMeet(const Edge& a, const Edge& b) {
    const double d1 = side(a.x0, a.y0, a.x1, a.y1, b.x0, b.y0), d2 = side(a.x0, a.y0, a.x1, a.y1, b.x1, b.y1);
    const double d3 = side(b.x0, b.y0, b.x1, b.y1, a.x0, a.y0), d4 = side(b.x0, b.y0, b.x1, b.y1, a.x1, a.y1);
    if (d1 == 0 && d2 == 0) {
        // On one line: they meet where their spans along it overlap.
        const bool alongX = std::abs(a.x1 - a.x0) >= std::abs(a.y1 - a.y0);
        auto lo = [&](const Edge& e) { return alongX ? std::min(e.x0, e.x1) : std::min(e.y0, e.y1); };
        auto hi = [&](const Edge& e) { return alongX ? std::max(e.x0, e.x1) : std::max(e.y0, e.y1); };
        return lo(a) <= hi(b) && lo(b) <= hi(a);
    }
    auto straddle = [](double u, double v) { return (u <= 0 && v >= 0) || (u >= 0 && v <= 0); };
    return straddle(d1, d2) && straddle(d3, d4);
}

// Crossings of a ray from (x, y) rightwards with the ring, counted with its turning.
int winding(const Scratch& s, const Ring& r, double x, double y) {
    int w = 0;
    const std::size_t n = (r.end - r.begin) / 2;
    const double* p = s.corners.data() + r.begin;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const double ax = p[2 * j], ay = p[2 * j + 1], bx = p[2 * i], by = p[2 * i + 1];
        if (ay <= y && by > y && side(ax, ay, bx, by, x, y) > 0) ++w;
        else if (by <= y && ay > y && side(ax, ay, bx, by, x, y) < 0) --w;
    }
    return w;
}

// Whether the outline's rings overlap: the coverage added up from their edges is the outline's
// only where every point is covered once at most, so the rings must neither cross nor touch
// (but for an edge and its neighbours in one ring), and no subpath may start inside another's
// band. Only edges that reach the rows from `top` to `bottom` can part the coverage there.
bool ringsOverlap(Scratch& s, double top, double bottom) {
    s.edges.clear();
    for (std::size_t k = 0; k < s.rings.size(); ++k) {
        const Ring& r = s.rings[k];
        const std::size_t n = (r.end - r.begin) / 2;
        const double* p = s.corners.data() + r.begin;
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t j = (i + 1) % n;
            const double x0 = p[2 * i], y0 = p[2 * i + 1], x1 = p[2 * j], y1 = p[2 * j + 1];
            if (std::max(y0, y1) < top || std::min(y0, y1) > bottom) continue;
            s.edges.push_back({x0, y0, x1, y1, std::min(x0, x1), std::max(x0, x1), int(k), int(i)});
        }
    }
    std::sort(s.edges.begin(), s.edges.end(), [](const Edge& a, const Edge& b) { return a.left < b.left; });
    for (std::size_t i = 0; i < s.edges.size(); ++i) {
        const Edge& a = s.edges[i];
        const double above = std::min(a.y0, a.y1), below = std::max(a.y0, a.y1);
        for (std::size_t j = i + 1; j < s.edges.size() && s.edges[j].left <= a.right; ++j) {
            const Edge& b = s.edges[j];
            if (std::max(b.y0, b.y1) < above || std::min(b.y0, b.y1) > below) continue;
            if (a.ring == b.ring) {
                const Ring& r = s.rings[std::size_t(a.ring)];
                const int n = int((r.end - r.begin) / 2), d = std::abs(a.index - b.index);
                if (d == 1 || d == n - 1) continue;  // neighbours share a corner
            }
            if (edgesMeet(a, b)) return true;
        }
    }
    for (const Ring& r : s.rings) {
        if (r.begin != 0 && s.rings[&r - s.rings.data() - 1].part == r.part) continue;  // a subpath's first ring
        const double x = s.corners[r.begin], y = s.corners[r.begin + 1];
        double cover = 0;
        for (const Ring& o : s.rings)
            if (o.part != r.part) cover += o.times * winding(s, o, x, y);
        if (cover != 0) return true;
    }
    return false;
}

} // namespace

bool strokeByCoverage(cairo_t* cr, double width, bool roundCaps) {
    const cairo_antialias_t antialias = cairo_get_antialias(cr);
    if (antialias == CAIRO_ANTIALIAS_NONE || antialias == CAIRO_ANTIALIAS_FAST) return false;
    if (cairo_get_operator(cr) != CAIRO_OPERATOR_OVER) return false;
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    const double s1 = std::hypot(m.xx, m.yx), s2 = std::hypot(m.xy, m.yy);
    if (!(s1 > 0) || std::abs(s1 - s2) > 1e-9 * s1 || std::abs(m.xx * m.xy + m.yx * m.yy) > 1e-9 * s1 * s2) return false;
    const double hw = width * s1 / 2;  // half the width in device pixels
    if (!(hw >= 0.5 && hw <= 64)) return false;

    static thread_local Scratch s;
    // Where a curve turns further than this (its cosine) between the ends of two of its pieces,
    // cairo rounds the turn.
    const double tolerance = cairo_get_tolerance(cr);
    const double cusp = 2 * (1 - tolerance / hw) * (1 - tolerance / hw) - 1;
    if (!readPath(cr, roundCaps, cusp, s)) return false;
    if (s.points.empty()) {
        cairo_new_path(cr);
        return true;
    }
    // A shape only a few widths of its outline across is cairo's: there its outline's edges cross
    // and fold in ways that adding up coverage does not follow, and cairo draws it at little cost.
    double l = s.points[0].x, t = s.points[0].y, r = l, b = t;
    for (std::size_t k = 0; k + 1 < s.starts.size(); ++k) {
        double left = s.points[std::size_t(s.starts[k])].x, right = left;
        double top = s.points[std::size_t(s.starts[k])].y, bottom = top;
        for (int i = s.starts[k]; i < s.starts[k + 1]; ++i) {
            left = std::min(left, s.points[std::size_t(i)].x);
            right = std::max(right, s.points[std::size_t(i)].x);
            top = std::min(top, s.points[std::size_t(i)].y);
            bottom = std::max(bottom, s.points[std::size_t(i)].y);
        }
        const double narrow = std::min(right - left, bottom - top), wide = std::max(right - left, bottom - top);
        if (wide < SMALL_SHAPE * hw || (s.closed[k] && narrow < SMALL_SHAPE * hw)) return false;
        l = std::min(l, left);
        r = std::max(r, right);
        t = std::min(t, top);
        b = std::max(b, bottom);
    }
    constexpr double LIMIT = 1 << 20;
    if (!(l > -LIMIT && t > -LIMIT && r < LIMIT && b < LIMIT)) return false;
    const int x0 = int(std::floor(l - hw)) - 1, y0 = int(std::floor(t - hw)) - 1;
    const int w = int(std::ceil(r + hw)) + 1 - x0, h = int(std::ceil(b + hw)) + 1 - y0;
    if (double(w) * double(h) > double(1 << 21)) return false;
    // Only the rows that can show are added up: a window's frame is drawn in bands.
    double cx1, cy1, cx2, cy2;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_clip_extents(cr, &cx1, &cy1, &cx2, &cy2);
    cairo_restore(cr);
    const int top = std::clamp(int(std::floor(cy1)) - y0, 0, h), bottom = std::clamp(int(std::ceil(cy2)) - y0, 0, h);
    if (bottom <= top || cx2 <= x0 || cx1 >= x0 + w) {
        cairo_new_path(cr);  // nothing of it shows
        return true;
    }

    // Round joins and ends as cairo draws them: through the corners of its pen, a polygon about
    // the circle as close to it as the tolerance, turned with the drawing.
    int corners = 4;
    if (tolerance < hw) {
        corners = int(std::ceil(2 * std::numbers::pi / std::acos(1 - tolerance / hw)));
        corners = std::max(4, corners + corners % 2);
    }
    const double turn0 = std::atan2(m.yx, m.xx);
    const double step = 2 * std::numbers::pi / corners;
    if (s.pen.size() != std::size_t(2 * corners) || s.penRadius != hw || s.penTurn != turn0) {
        // Most outlines of a frame share a width and a turn: the pen is kept from the last one.
        s.pen.resize(std::size_t(2 * corners));
        for (int k = 0; k < corners; ++k) {
            s.pen[std::size_t(2 * k)] = hw * std::cos(turn0 + step * k);
            s.pen[std::size_t(2 * k + 1)] = hw * std::sin(turn0 + step * k);
        }
        s.penRadius = hw;
        s.penTurn = turn0;
    }
    auto norm = [](double a) {
        a = std::fmod(a, 2 * std::numbers::pi);
        return a < 0 ? a + 2 * std::numbers::pi : a;
    };
    // Appends the pen's corners about c from the one that stands for direction a1 (the nearest)
    // up to, not with, the one that stands for the direction `span` radians further one way.
    auto fan = [&](std::vector<double>& out, const Pt& c, double a1, double span, bool ccw) {
        const double from = norm(a1 - turn0) / step;
        const int first = int(std::floor(from + 0.5)), last = int(std::floor(from + (ccw ? span : -span) / step + 0.5));
        for (int k = first; k != last; k += ccw ? 1 : -1) {
            const std::size_t j = std::size_t(((k % corners) + corners) % corners);
            out.insert(out.end(), {c.x + s.pen[2 * j], c.y + s.pen[2 * j + 1]});
        }
    };

    s.corners.clear();
    s.rings.clear();
    // A ring of the outline: the points are taken without repeats, so that no edge has no length.
    auto ring = [&](const std::vector<double>& xy, double times, int part) {
        const std::size_t begin = s.corners.size();
        for (std::size_t i = 0; i + 1 < xy.size(); i += 2) {
            const std::size_t end = s.corners.size();
            if (end > begin && xy[i] == s.corners[end - 2] && xy[i + 1] == s.corners[end - 1]) continue;
            s.corners.insert(s.corners.end(), {xy[i], xy[i + 1]});
        }
        while (s.corners.size() - begin > 2 && s.corners[begin] == s.corners[s.corners.size() - 2] &&
               s.corners[begin + 1] == s.corners.back())
            s.corners.resize(s.corners.size() - 2);
        if (s.corners.size() - begin < 6) s.corners.resize(begin);  // no area
        else s.rings.push_back({begin, s.corners.size(), times, part});
    };
    for (std::size_t k = 0; k + 1 < s.starts.size(); ++k) {
        const bool loop = s.closed[k];
        const Pt* p = s.points.data() + s.starts[k];
        const Pt* tin = s.tangentsIn.data() + s.starts[k];
        const Pt* tout = s.tangentsOut.data() + s.starts[k];
        int n = s.starts[k + 1] - s.starts[k];
        Pt firstIn = tin[0];  // the closing point's, where the path comes back to its start
        if (loop && p[0].x == p[n - 1].x && p[0].y == p[n - 1].y) {
            firstIn = tin[n - 1];
            --n;
        }
        const int segs = loop ? n : n - 1;
        s.dirs.resize(std::size_t(segs));
        s.lengths.resize(std::size_t(segs));
        for (int i = 0; i < segs; ++i) {
            const Pt& a = p[i];
            const Pt& e = p[(i + 1) % n];
            const double len = std::sqrt((e.x - a.x) * (e.x - a.x) + (e.y - a.y) * (e.y - a.y));
            s.lengths[std::size_t(i)] = len;
            s.dirs[std::size_t(i)] = {(e.x - a.x) / len, (e.y - a.y) / len};
        }
        // Along a curve, its own direction; elsewhere the chord's.
        auto dirIn = [&](int i) {
            const Pt along = i == 0 ? firstIn : tin[i];
            return along.x != NO_TANGENT ? along : s.dirs[std::size_t((i - 1 + segs) % segs)];
        };
        auto dirOut = [&](int i) {
            return tout[i].x != NO_TANGENT && i < segs ? tout[i] : s.dirs[std::size_t(std::min(i, segs - 1))];
        };
        // The edges on either side must run the way the path does between each point and the
        // next; where an offset across a tight curve turns them back, the outline folds.
        for (int i = 0; i < segs; ++i) {
            const Pt& a = p[i];
            const Pt& e = p[(i + 1) % n];
            const Pt u = dirOut(i), v = dirIn((i + 1) % n);
            for (const double side : {hw, -hw}) {
                const double dx = e.x - a.x + side * (u.y - v.y), dy = e.y - a.y - side * (u.x - v.x);
                if (dx * (e.x - a.x) + dy * (e.y - a.y) <= 0) return false;
            }
        }
        // At each corner: which way it turns (+1 towards the left normal), and how far back along
        // both segments the inner edges of their bands cross.
        s.turns.assign(std::size_t(n), 0);
        s.cuts.assign(std::size_t(n), 0.0);
        s.reaches.assign(std::size_t(n), 0.0);
        for (int i = loop ? 0 : 1; i < (loop ? n : n - 1); ++i) {
            const Pt u1 = dirIn(i), u2 = dirOut(i);
            const double cross = u1.x * u2.y - u1.y * u2.x, dot = u1.x * u2.x + u1.y * u2.y;
            if (std::abs(cross) < 1e-12 && dot > 0) continue;
            if (dot < SHARPEST_TURN) return false;
            s.turns[std::size_t(i)] = cross > 0 ? 1 : -1;
            const double cut = hw * std::abs(cross) / (1 + dot);  // hw tan(turn / 2)
            if (!(cut < 1e6)) return false;
            s.cuts[std::size_t(i)] = cut;
            s.reaches[std::size_t(i)] = hw * std::abs(cross);
        }
        // A cut corner leaves to each segment the triangle between the cut and the end of the other
        // segment's band, which reaches hw sin(turn) along it. Where the reaches of a segment's two
        // ends would meet, or a turn goes all the way back, the outline folds on itself: its pieces
        // would overlap, and the pixels where they do would add up beyond cairo's, so it is left to
        // cairo.
        for (int i = 0; i < segs; ++i) {
            const int j = (i + 1) % n;
            const double c0 = s.cuts[std::size_t(i)], c1 = s.cuts[std::size_t(j)];
            const double r0 = std::max(c0, s.reaches[std::size_t(i)]), r1 = std::max(c1, s.reaches[std::size_t(j)]);
            const double len = s.lengths[std::size_t(i)];
            const bool sameSide = s.turns[std::size_t(i)] == s.turns[std::size_t(j)];
            if (r0 > len || r1 > len || (sameSide && c0 > 0 && c1 > 0 && r0 + r1 > len)) return false;
        }
        // Each side of the outline as one line of points; the left counts forwards, the right
        // backwards, so that between them lies the band.
        for (const int sideOf : {1, -1}) {
            std::vector<double>& out = sideOf == 1 ? s.side : s.other;
            out.clear();
            auto at = [&](const Pt& c, const Pt& d, double along) {
                out.insert(out.end(), {c.x - d.y * hw * sideOf + along * d.x, c.y + d.x * hw * sideOf + along * d.y});
            };
            for (int i = 0; i < n; ++i) {
                const Pt& c = p[i];
                const int turn = s.turns[std::size_t(i)];
                const double cut = s.cuts[std::size_t(i)];
                if (turn == 0) {
                    at(c, i == n - 1 && !loop ? dirIn(i) : dirOut(i), 0);
                } else if (turn == sideOf) {
                    // The inside of the turn, where the two bands' inner edges cross.
                    at(c, dirIn(i), -cut);
                } else {
                    // The outside, round however slight the turn (where no corner of the pen lies
                    // between the two edges, cut straight across), as cairo joins it.
                    const Pt u1 = dirIn(i), u2 = dirOut(i);
                    at(c, u1, 0);
                    const double a1 = std::atan2(u1.x * sideOf, -u1.y * sideOf);
                    const double a2 = std::atan2(u2.x * sideOf, -u2.y * sideOf);
                    fan(out, c, a1, turn > 0 ? norm(a2 - a1) : norm(a1 - a2), turn > 0);
                    at(c, u2, 0);
                }
            }
            if (loop) ring(out, sideOf, int(k));
        }
        if (loop) continue;
        // An open line: the round ends join its two sides into one outline.
        const Pt& e = p[n - 1];
        const Pt de = dirIn(n - 1);
        fan(s.side, e, std::atan2(de.x, -de.y), std::numbers::pi, false);
        for (std::size_t j = s.other.size(); j >= 2; j -= 2) s.side.insert(s.side.end(), {s.other[j - 2], s.other[j - 1]});
        const Pt ds = dirOut(0);
        fan(s.side, p[0], std::atan2(-ds.x, ds.y), std::numbers::pi, false);
        ring(s.side, 1, int(k));
    }

    if (ringsOverlap(s, y0 + top, y0 + bottom)) return false;
    s.mask.reset(x0, y0 + top, w, bottom - top);
    for (const Ring& piece : s.rings)
        s.mask.polygon(s.corners.data() + piece.begin, (piece.end - piece.begin) / 2, piece.times);

    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, w);
    s.bytes.resize(std::size_t(stride) * std::size_t(bottom - top));
    s.mask.bytes(s.bytes.data(), stride);
    cairo_surface_t* mask = cairo_image_surface_create_for_data(s.bytes.data(), CAIRO_FORMAT_A8, w, bottom - top, stride);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_mask_surface(cr, mask, x0, y0 + top);
    cairo_restore(cr);
    cairo_surface_destroy(mask);
    cairo_new_path(cr);
    return true;
}

} // namespace rt::render
