#pragma once

#include "rt/Geometry.hpp"

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace rt {

/// An opaque RGB picture: 3 bytes per pixel (r, g, b), rows from top to bottom, no row padding.
/// Valid when width and height are above 0 and rgb holds exactly width * height * 3 bytes.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    /// A w x h picture of one colour (its alpha is ignored); a size of 0 or below gives an empty bitmap.
    static Bitmap filled(int w, int h, Color c) {
        Bitmap b;
        if (w <= 0 || h <= 0) return b;
        b.width = w;
        b.height = h;
        b.rgb.resize(std::size_t(w) * std::size_t(h) * 3);
        for (std::size_t i = 0; i < b.rgb.size(); i += 3) {
            b.rgb[i] = c.r;
            b.rgb[i + 1] = c.g;
            b.rgb[i + 2] = c.b;
        }
        return b;
    }

    /// The 3 bytes of pixel (x, y), counted from the top left; x and y must lie inside the picture.
    std::uint8_t* pixel(int x, int y) {
        assert(x >= 0 && x < width && y >= 0 && y < height);
        return rgb.data() + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3;
    }
};

} // namespace rt
