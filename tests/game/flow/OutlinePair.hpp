#pragma once

// Two painters drawing a stage whole, as a window draws it: one with the painter's own outlines,
// one with cairo's; and how far the two frames part.
#include "rt/Stage.hpp"
#include "rt/render/Painter.hpp"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace game::test {

class OutlinePair {
public:
    /// The largest difference in a channel, the first pixel that shows it, and how many pixels
    /// differ by more than the threshold.
    struct Parting {
        int most = 0, x = 0, y = 0, beyond = 0;
    };

    OutlinePair(const std::string& contentDir, int width, int height)
        : m_width(width), m_height(height), m_own(contentDir), m_cairos(contentDir) {
        m_own.setClipCaching(false);
        m_cairos.setClipCaching(false);
        m_cairos.setOwnOutlines(false);
    }

    /// Draws the stage both ways, cr's device matrix `toDevice`, and compares the frames.
    Parting compare(rt::Stage& stage, const cairo_matrix_t& toDevice, int threshold) {
        draw(m_own, m_ownFrame.get(), stage, toDevice);
        draw(m_cairos, m_cairoFrame.get(), stage, toDevice);
        Parting p;
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x) {
                const std::uint32_t a = pixel(m_ownFrame.get(), x, y), b = pixel(m_cairoFrame.get(), x, y);
                int d = 0;
                for (int shift : {0, 8, 16}) d = std::max(d, std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)));
                if (d > p.most) p = {d, x, y, p.beyond};
                p.beyond += d > threshold;
            }
        return p;
    }

    /// The last frames drawn, with the painter's outlines and with cairo's.
    cairo_surface_t* ownFrame() const { return m_ownFrame.get(); }
    cairo_surface_t* cairoFrame() const { return m_cairoFrame.get(); }
    /// A pixel of a frame, 0xRRGGBB.
    static std::uint32_t pixel(cairo_surface_t* frame, int x, int y) {
        const unsigned char* row = cairo_image_surface_get_data(frame) + std::ptrdiff_t(y) * cairo_image_surface_get_stride(frame);
        return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xffffff;
    }

private:
    using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;

    static void draw(rt::render::Painter& painter, cairo_surface_t* target, rt::Stage& stage,
                     const cairo_matrix_t& toDevice) {
        cairo_t* cr = cairo_create(target);
        cairo_set_matrix(cr, &toDevice);
        painter.drawFrame(cr, stage, {{0, 0, cairo_image_surface_get_width(target), cairo_image_surface_get_height(target)}});
        cairo_destroy(cr);
        cairo_surface_flush(target);
    }

    int m_width, m_height;
    rt::render::Painter m_own, m_cairos;
    Surface m_ownFrame{cairo_image_surface_create(CAIRO_FORMAT_RGB24, m_width, m_height), cairo_surface_destroy};
    Surface m_cairoFrame{cairo_image_surface_create(CAIRO_FORMAT_RGB24, m_width, m_height), cairo_surface_destroy};
};

} // namespace game::test
