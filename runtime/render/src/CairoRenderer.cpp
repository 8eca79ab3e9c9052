/*
 * Turns stage and clip drawings into in-memory pictures by letting a Painter draw through cairo
 * straight into the pixel buffer that is returned. The stage captures check the size, choose a
 * stage-to-picture matrix and share drawPicture, which then packs cairo's four-byte pixels to
 * three. A clip capture keeps the four-byte pixels, so it has no packing step. The class methods
 * forward to the free functions with the shared painter. A refused size or an unusable surface
 * ends in a diagnostics line and nullopt.
 */
#include "rt/render/CairoRenderer.hpp"

#include "rt/Clip.hpp"
#include "rt/Debug.hpp"
#include "rt/Stage.hpp"
#include "rt/StageView.hpp"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>

namespace rt::render {

namespace {

// Draws the stage through the stage-to-picture matrix into a new opaque picture. Cairo draws into
// the bitmap's own bytes, four a pixel, which are then packed to three in place: no second
// picture, and the white ground is written once.
std::optional<Bitmap> drawPicture(Painter& painter, Stage& stage, int width, int height, const Matrix& toPicture,
                                  const StageOverlay& overlay = nullptr) {
    const int stride = width * 4;
    Bitmap out;
    try {
        // Every byte 0xFF makes each pixel white; RGB24 ignores the fourth byte. A failed
        // allocation leaves the buffer empty, which the check below takes as the sign of failure.
        out.rgb.assign(std::size_t(stride) * std::size_t(height), 0xFF);
    } catch (const std::bad_alloc&) {
    }
    // Cairo accepts a caller's buffer only with a stride it agrees to, and the packing below
    // counts on exactly four bytes a pixel with no row padding.
    cairo_surface_t* surface = out.rgb.empty() || cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, width) != stride
                                   ? nullptr
                                   : cairo_image_surface_create_for_data(out.rgb.data(), CAIRO_FORMAT_RGB24, width,
                                                                         height, stride);
    if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        diag("render: no memory for a stage picture of " + std::to_string(width) + " x " + std::to_string(height));
        if (surface) cairo_surface_destroy(surface);
        return std::nullopt;
    }
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
    cairo_matrix_t m;
    cairo_matrix_init(&m, toPicture.a, toPicture.b, toPicture.c, toPicture.d, toPicture.tx, toPicture.ty);
    cairo_transform(cr, &m);
    painter.drawStage(cr, stage, Quality::Best);
    // The overlay draws after the stage and through the same matrix, so it lies on top and uses
    // stage units.
    if (overlay) overlay(cr);
    cairo_destroy(cr);
    // Cairo must be done with the buffer before its bytes are read and rearranged directly.
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);

    // Each row's three-byte pixels end before the next row's four-byte ones begin, and within a
    // row a pixel is read before anything is written over it: a pixel's three bytes go out as one
    // four-byte word, whose last byte lies where the next pixel's bytes go.
    std::uint8_t* data = out.rgb.data();
    std::uint8_t* dst = data;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = data + std::ptrdiff_t(y) * stride;
        int x = 0;
        // On a little-endian machine the pixel 0xFF112233 is swapped to 0x332211FF and shifted to
        // 0x00332211, which is stored as the bytes 11 22 33 00; the next pixel then overwrites the
        // 00. The row's last pixel, or the whole row on other machines, goes through the bytewise
        // loop.
        for (; std::endian::native == std::endian::little && x + 1 < width; ++x, dst += 3) {
            std::uint32_t p;
            std::memcpy(&p, row + x * 4, sizeof p);
            p = __builtin_bswap32(p) >> 8;
            std::memcpy(dst, &p, sizeof p);
        }
        for (; x < width; ++x, dst += 3) {
            std::uint32_t p;
            std::memcpy(&p, row + x * 4, sizeof p);
            dst[0] = std::uint8_t(p >> 16);
            dst[1] = std::uint8_t(p >> 8);
            dst[2] = std::uint8_t(p);
        }
    }
    // Cuts off the quarter of the buffer that packing left over: a 100 x 10 picture goes from 4000
    // bytes to 3000.
    out.rgb.resize(std::size_t(width) * std::size_t(height) * 3);
    out.width = width;
    out.height = height;
    return out;
}

} // namespace

std::optional<Bitmap> captureStage(Painter& painter, Stage& stage, double scale) {
    const double w = std::round(stage.width() * scale), h = std::round(stage.height() * scale);
    // The limits are tested on doubles, so a huge or infinite scale is refused before the casts to
    // int. The negated comparisons also refuse NaN. A 1024 x 768 stage passes at scale 16 (16384
    // wide) and fails at 17 (17408).
    if (!(scale > 0) || !(w >= 1 && h >= 1) || w > MAX_CAPTURE_SIDE || h > MAX_CAPTURE_SIDE) {
        diag("render: cannot capture the stage at scale " + std::to_string(scale));
        return std::nullopt;
    }
    return drawPicture(painter, stage, int(w), int(h), Matrix{scale, 0, 0, scale, 0, 0});
}

std::optional<Bitmap> captureView(Painter& painter, Stage& stage, int width, int height, const StageOverlay& overlay) {
    const StageView view = StageView::fit(width, height, stage.width(), stage.height());
    // Only the upper limit is tested on the sides themselves; refusing a side below 1 rests on fit
    // giving a scale that is not above 0.
    if (width > MAX_CAPTURE_SIDE || height > MAX_CAPTURE_SIDE || !(view.scale > 0)) {
        diag("render: cannot capture a view of " + std::to_string(width) + " x " + std::to_string(height));
        return std::nullopt;
    }
    return drawPicture(painter, stage, width, height, view.matrix(), overlay);
}

// The caller picks the size independently of scale. With no translation applied, the clip's origin
// falls on the picture's top left corner, and art at negative coordinates is cut off.
std::optional<BitmapData> captureClip(Painter& painter, const Clip& clip, int width, int height, double scale,
                                      bool transparent) {
    if (width <= 0 || height <= 0 || width > MAX_CAPTURE_SIDE || height > MAX_CAPTURE_SIDE || !std::isfinite(scale)) {
        diag("render: cannot picture a clip of " + std::to_string(width) + " x " + std::to_string(height));
        return std::nullopt;
    }
    BitmapData out = BitmapData::make(width, height, transparent);
    // Cairo draws straight into the picture's pixels, which have its own layout.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(out.pixels.data()),
                                                                   CAIRO_FORMAT_ARGB32, width, height, width * 4);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        diag("render: cannot draw into a clip picture of " + std::to_string(width) + " x " + std::to_string(height));
        cairo_surface_destroy(surface);
        return std::nullopt;
    }
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
    cairo_scale(cr, scale, scale);
    painter.drawContent(cr, clip, Quality::Best);
    cairo_destroy(cr);
    // Pending drawing has to reach the pixels before they are handed to the caller.
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    return out;
}

// The painter must not be null: the captures and painter() dereference it unchecked.
CairoRenderer::CairoRenderer(std::shared_ptr<Painter> painter) : m_painter(std::move(painter)) {}

std::optional<Bitmap> CairoRenderer::captureStage(Stage& stage, double scale) {
    // The namespace is spelled out because the member of the same name hides the free function
    // here.
    return render::captureStage(*m_painter, stage, scale);
}

std::optional<BitmapData> CairoRenderer::captureClip(const Clip& clip, int width, int height, double scale,
                                                     bool transparent) {
    return render::captureClip(*m_painter, clip, width, height, scale, transparent);
}

Rect PainterTextMetrics::inkBounds(const TextArt& text) {
    // A painter made here is kept, so later measurements reuse its layouts.
    if (!m_painter) m_painter = std::make_shared<Painter>();
    return m_painter->textInk(text);
}

} // namespace rt::render
