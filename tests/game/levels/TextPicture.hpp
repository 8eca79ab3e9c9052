#pragma once

#include "rt/Clip.hpp"
#include "rt/Symbol.hpp"
#include "rt/render/Painter.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace game::test {

/// A text run drawn alone in black on white as the game draws it, its units shifted by `origin`
/// into a picture of `width` x `height` pixels; tells where it inks.
class TextPicture {
public:
    TextPicture(const rt::TextArt& text, int width, int height, rt::Point origin = {0, 0})
        : m_width(width), m_height(height), m_origin(origin) {
        auto sym = rt::Symbol::make("TextAlone", 1);
        rt::TextArt black = text;
        black.color = {0, 0, 0, 1};
        black.x += origin.x;
        black.y += origin.y;
        sym->addArt({black});
        auto clip = rt::Clip::make(*sym);
        m_surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
        cairo_t* cr = cairo_create(m_surface);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        rt::render::Painter painter;
        painter.drawClip(cr, *clip, rt::render::Quality::Best);
        cairo_destroy(cr);
        cairo_surface_flush(m_surface);
    }
    ~TextPicture() { cairo_surface_destroy(m_surface); }
    TextPicture(const TextPicture&) = delete;
    TextPicture& operator=(const TextPicture&) = delete;

    /// The blue channel of the pixel at a point of the text's units: 0 inked, 255 blank.
    int level(int x, int y) const {
        x += int(m_origin.x);
        y += int(m_origin.y);
        if (x < 0 || y < 0 || x >= m_width || y >= m_height) return 255;
        const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(m_surface) +
                                                                 std::ptrdiff_t(y) * cairo_image_surface_get_stride(m_surface));
        return int(row[x] & 0xff);
    }
    /// Whether the point is at least half covered by ink.
    bool inkAt(rt::Point p) const { return level(int(std::lround(p.x)), int(std::lround(p.y))) < 128; }

    /// The box of every pixel darker than `below`, in the text's units; empty when none is.
    rt::Rect inkBox(int below) const {
        int left = m_width, top = m_height, right = -1, bottom = -1;
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x)
                if (level(x - int(m_origin.x), y - int(m_origin.y)) < below) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        if (right < 0) return rt::Rect::empty();
        return {left - m_origin.x, top - m_origin.y, double(right - left + 1), double(bottom - top + 1)};
    }

private:
    int m_width, m_height;
    rt::Point m_origin;
    cairo_surface_t* m_surface = nullptr;
};

} // namespace game::test
