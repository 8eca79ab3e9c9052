/*
 * Lets render tests draw clips with cairo and then examine the picture pixel by pixel. RenderTest
 * puts symbols in the runtime's library, links and creates clips from them, and paints them on a
 * white surface. That surface is copied into an Image, which owns its pixels, so the cairo objects
 * are gone before a check runs. Tests then hand colour predicates such as isInk to Image::extent
 * or Image::count. A symbol has to be added before make is called for it, because make links the
 * library and creates the clip by name.
 */
#pragma once

#include "rt/Clip.hpp"
#include "rt/headless/HeadlessRuntime.hpp"
#include "rt/render/Painter.hpp"

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace rt::test {

/// A drawn picture as straight RGB, for looking at pixels.
struct Image {
    int width = 0, height = 0;
    std::vector<Color> pixels;

    static Image of(cairo_surface_t* surface) {
        // Cairo may still hold pending drawing; the flush finishes it before the memory is read
        // directly.
        cairo_surface_flush(surface);
        Image img;
        img.width = cairo_image_surface_get_width(surface);
        img.height = cairo_image_surface_get_height(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        img.pixels.reserve(std::size_t(img.width) * img.height);
        for (int y = 0; y < img.height; ++y) {
            // Rows are stride bytes apart, which can be more than width * 4. Each pixel is a
            // 32-bit word with red in bits 16 to 23, so 0x00FF8000 reads as {255, 128, 0}; the top
            // byte is ignored.
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
            for (int x = 0; x < img.width; ++x)
                img.pixels.push_back({std::uint8_t(row[x] >> 16), std::uint8_t(row[x] >> 8), std::uint8_t(row[x]), 1});
        }
        return img;
    }
    static Image of(const Bitmap& b) {
        Image img;
        img.width = b.width;
        img.height = b.height;
        for (std::size_t i = 0; i + 2 < b.rgb.size(); i += 3) img.pixels.push_back({b.rgb[i], b.rgb[i + 1], b.rgb[i + 2], 1});
        return img;
    }

    Color at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    /// The smallest rectangle (in pixels) holding every pixel that matches; empty when none does.
    Rect extent(const std::function<bool(Color)>& match, Rect area = {}) const {
        // An empty area, the default, means the whole picture.
        if (area.isEmpty()) area = {0, 0, double(width), double(height)};
        int l = width, t = height, r = -1, b = -1;
        for (int y = int(area.y); y < int(area.bottom()); ++y)
            for (int x = int(area.x); x < int(area.right()); ++x)
                if (match(at(x, y))) {
                    l = std::min(l, x);
                    r = std::max(r, x);
                    t = std::min(t, y);
                    b = std::max(b, y);
                }
        if (r < 0) return Rect::empty();
        // Both edges are inclusive, hence the + 1: matches in columns 3 to 7 give x 3 and width 5.
        return {double(l), double(t), double(r - l + 1), double(b - t + 1)};
    }
    int count(const std::function<bool(Color)>& match) const {
        return int(std::count_if(pixels.begin(), pixels.end(), match));
    }
};

inline bool isInk(Color c) { return c.r < 128 && c.g < 128 && c.b < 160; }
inline bool isNotWhite(Color c) { return c.r < 250 || c.g < 250 || c.b < 250; }
/// A clearly coloured pixel: its channels differ a lot.
inline bool isColourful(Color c) {
    // {200, 40, 60} has a spread of 160 and passes; any grey has a spread of 0.
    return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 80;
}

/// A headless runtime, a painter, and helpers that make symbols and draw clips on white.
class RenderTest : public ::testing::Test {
protected:
    explicit RenderTest(std::filesystem::path contentDir = {}) : painter(std::move(contentDir)) {}

    Symbol& symbol(const std::string& name, int frames = 1) {
        auto s = Symbol::make(name, frames);
        Symbol& ref = *s;
        rt.library().add(std::move(s));
        return ref;
    }
    Clip::Ptr make(const std::string& name) {
        // Linking on each call lets a test add more symbols between clips, as repeated drawShape
        // calls do.
        rt.library().link();
        return rt.library().create(name);
    }
    /// The clip drawn through `scale` onto a white w x h picture.
    Image draw(const Clip& clip, int w, int h, double scale = 1) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        cairo_t* cr = cairo_create(s);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_scale(cr, scale, scale);
        painter.drawClip(cr, clip);
        cairo_destroy(cr);
        // The pixels must be copied out before the surface that holds them is destroyed.
        Image img = Image::of(s);
        cairo_surface_destroy(s);
        return img;
    }
    Image drawShape(const ArtShape& shape, int w, int h, const ColorTransform& ct = {}) {
        // The counter gives each shape its own symbol name, Shape1, Shape2 and so on, within one
        // test.
        Symbol& s = symbol("Shape" + std::to_string(++m_shapes));
        s.addArt({shape});
        auto clip = make(s.name());
        clip->setColorTransform(ct);
        return draw(*clip, w, h);
    }
    int diagnosticsContaining(const std::string& text) const {
        const auto& lines = rt.diagnosticLines();
        return int(std::count_if(lines.begin(), lines.end(),
                                 [&](const std::string& l) { return l.find(text) != std::string::npos; }));
    }

    headless::HeadlessRuntime rt;
    render::Painter painter;

private:
    int m_shapes = 0;
};

} // namespace rt::test
