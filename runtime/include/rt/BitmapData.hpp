#pragma once

#include "rt/Bitmap.hpp"
#include "rt/Geometry.hpp"

#include <cstdint>
#include <vector>

namespace rt {

/// A picture held in memory for the display to show (BitmapClip) and for renderers to draw into:
/// 32-bit pixels 0xAARRGGBB with the colour premultiplied by alpha, rows from top to bottom, no
/// row padding. An opaque picture has alpha 255 in every pixel.
struct BitmapData {
    int width = 0;
    int height = 0;
    bool transparent = false;
    std::vector<std::uint32_t> pixels;

    /// A w x h picture of one colour: white for an opaque picture, clear for a transparent one
    /// unless a colour is given. A size of 0 or below gives an empty picture.
    static BitmapData make(int w, int h, bool transparent);
    static BitmapData make(int w, int h, bool transparent, Color fill);

    bool isEmpty() const { return width <= 0 || height <= 0; }
    /// The straight colour of pixel (x, y), counted from the top left; clear outside the picture.
    Color pixel(int x, int y) const;
    /// The picture as opaque RGB, transparent parts laid over white.
    Bitmap toBitmap() const;
};

} // namespace rt
