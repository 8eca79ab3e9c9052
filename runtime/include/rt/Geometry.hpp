#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace rt {

struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

/// Axis-aligned rectangle; an empty rectangle has width or height below 0 and unites as nothing.
struct Rect {
    double x = 0;
    double y = 0;
    double width = -1;
    double height = -1;

    static Rect empty() { return {}; }
    bool isEmpty() const { return width < 0 || height < 0; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool contains(Point p) const { return !isEmpty() && p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom(); }
    /// Touching edges count as overlap, as a bounding-box hit test of two clips expects.
    bool intersects(const Rect& o) const {
        return !isEmpty() && !o.isEmpty() && x <= o.right() && o.x <= right() && y <= o.bottom() && o.y <= bottom();
    }
    Rect united(const Rect& o) const {
        if (isEmpty()) return o;
        if (o.isEmpty()) return *this;
        const double l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    Rect inflated(double d) const { return isEmpty() ? *this : Rect{x - d, y - d, width + 2 * d, height + 2 * d}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

/// 2D affine matrix mapping (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// The placed transform of a clip: scale, then rotate (degrees, clockwise on a y-down stage), then move.
    static Matrix compose(double x, double y, double scaleX, double scaleY, double rotationDeg) {
        const double r = rotationDeg * (3.14159265358979323846 / 180.0);
        const double cs = std::cos(r), sn = std::sin(r);
        return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
    }
    /// this after other: first other, then this.
    Matrix operator*(const Matrix& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    double determinant() const { return a * d - b * c; }
    bool isInvertible() const { return std::abs(determinant()) > 1e-12; }
    Matrix inverted() const {
        const double det = determinant();
        if (std::abs(det) <= 1e-12) return {0, 0, 0, 0, 0, 0};
        const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    /// Bounding box of a rectangle after this transform.
    Rect apply(const Rect& r) const {
        if (r.isEmpty()) return r;
        const Point p[4] = {apply(Point{r.x, r.y}), apply(Point{r.right(), r.y}), apply(Point{r.x, r.bottom()}),
                            apply(Point{r.right(), r.bottom()})};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (const auto& q : p) {
            l = std::min(l, q.x);
            t = std::min(t, q.y);
            rr = std::max(rr, q.x);
            bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
    friend bool operator==(const Matrix&, const Matrix&) = default;
};

/// A colour with 8-bit channels and an alpha from 0 to 1.
struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    double a = 1;
    static Color rgb(std::uint32_t hex, double alpha = 1) {
        return {std::uint8_t(hex >> 16), std::uint8_t(hex >> 8), std::uint8_t(hex), alpha};
    }
    std::uint32_t hex() const { return (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b; }
    friend bool operator==(const Color&, const Color&) = default;
};

/// Multipliers and offsets (offsets in 0..255 units) applied to every drawn colour of a clip.
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    bool isIdentity() const { return *this == ColorTransform{}; }
    /// The transform of a child inside its parent: child first, then parent.
    ColorTransform concat(const ColorTransform& parent) const {
        ColorTransform o;
        o.redMultiplier = redMultiplier * parent.redMultiplier;
        o.greenMultiplier = greenMultiplier * parent.greenMultiplier;
        o.blueMultiplier = blueMultiplier * parent.blueMultiplier;
        o.alphaMultiplier = alphaMultiplier * parent.alphaMultiplier;
        o.redOffset = redOffset * parent.redMultiplier + parent.redOffset;
        o.greenOffset = greenOffset * parent.greenMultiplier + parent.greenOffset;
        o.blueOffset = blueOffset * parent.blueMultiplier + parent.blueOffset;
        o.alphaOffset = alphaOffset * parent.alphaMultiplier + parent.alphaOffset;
        return o;
    }
    Color apply(Color c) const {
        auto ch = [](double v, double m, double off) {
            return std::uint8_t(std::clamp(std::lround(v * m + off), 0L, 255L));
        };
        return {ch(c.r, redMultiplier, redOffset), ch(c.g, greenMultiplier, greenOffset),
                ch(c.b, blueMultiplier, blueOffset), std::clamp(c.a * alphaMultiplier + alphaOffset / 255.0, 0.0, 1.0)};
    }
    friend bool operator==(const ColorTransform&, const ColorTransform&) = default;
};

} // namespace rt
