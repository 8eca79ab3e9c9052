/*
 * Holds a picture as 32-bit pixels, alpha in the top byte and then red, green and blue, already
 * multiplied by alpha.
 */
#include "rt/BitmapData.hpp"

#include <cmath>

namespace rt {

namespace {

std::uint32_t premultiplied(Color c, bool transparent) {
    // An opaque picture ignores the fill's alpha.
    const double a = transparent ? std::clamp(c.a, 0.0, 1.0) : 1.0;
    // Red 255 at alpha 0.5 is stored as 128, under an alpha byte of 128.
    auto ch = [a](std::uint8_t v) { return std::uint32_t(std::lround(v * a)); };
    return (std::uint32_t(std::lround(a * 255)) << 24) | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}

} // namespace

BitmapData BitmapData::make(int w, int h, bool transparent) {
    return make(w, h, transparent, transparent ? Color{0, 0, 0, 0} : Color{255, 255, 255, 1});
}

BitmapData BitmapData::make(int w, int h, bool transparent, Color fill) {
    BitmapData b;
    b.transparent = transparent;
    // A size of zero or less returns before any size or pixel is set.
    if (w <= 0 || h <= 0) return b;
    b.width = w;
    b.height = h;
    b.pixels.assign(std::size_t(w) * std::size_t(h), premultiplied(fill, transparent));
    return b;
}

Color BitmapData::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color{0, 0, 0, 0};
    const std::uint32_t p = pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    const unsigned a = p >> 24;
    // Also keeps the division below from dividing by zero.
    if (a == 0) return Color{0, 0, 0, 0};
    // Undoes the multiplication, rounded to nearest: 64 under alpha 128 gives (16320 + 64) / 128 =
    // 128. The cap holds a channel that is larger than its alpha.
    auto un = [a](std::uint32_t v) { return std::uint8_t(std::min(255u, (v * 255 + a / 2) / a)); };
    return Color{un((p >> 16) & 0xff), un((p >> 8) & 0xff), un(p & 0xff), a / 255.0};
}

Bitmap BitmapData::toBitmap() const {
    Bitmap out;
    if (isEmpty()) return out;
    out.width = width;
    out.height = height;
    out.rgb.resize(std::size_t(width) * std::size_t(height) * 3);
    std::uint8_t* dst = out.rgb.data();
    for (const std::uint32_t p : pixels) {
        // Premultiplied over white: c + (255 - a).
        const std::uint32_t rest = 255 - (p >> 24);
        *dst++ = std::uint8_t(((p >> 16) & 0xff) + rest);
        *dst++ = std::uint8_t(((p >> 8) & 0xff) + rest);
        *dst++ = std::uint8_t((p & 0xff) + rest);
    }
    return out;
}

} // namespace rt
