#include "rt/render/Painter.hpp"

#include "Outline.hpp"
#include "TextCache.hpp"

#include "rt/BitmapClip.hpp"
#include "rt/Clip.hpp"
#include "rt/Debug.hpp"
#include "rt/Parallel.hpp"
#include "rt/Stage.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <unordered_map>
#include <numbers>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace rt::render {

class PngCache {
public:
    explicit PngCache(std::filesystem::path dir) : m_dir(std::move(dir)) {}
    ~PngCache() {
        for (auto& [file, surface] : m_files)
            if (surface) cairo_surface_destroy(surface);
    }
    PngCache(const PngCache&) = delete;
    PngCache& operator=(const PngCache&) = delete;

    /// The picture of a content file, read on first use; nullptr (noted once) when unreadable.
    cairo_surface_t* get(const std::string& file) {
        if (auto it = m_files.find(file); it != m_files.end()) return it->second;
        cairo_surface_t* surface = nullptr;
        const std::filesystem::path rel(file);
        const bool inside = !rel.empty() && rel.is_relative() &&
                            std::none_of(rel.begin(), rel.end(), [](const auto& part) { return part == ".."; });
        std::string why = "not a file inside the content folder";
        if (inside) {
            const std::string full = (m_dir / rel).string();
            surface = cairo_image_surface_create_from_png(full.c_str());
            const cairo_status_t status = cairo_surface_status(surface);
            if (status != CAIRO_STATUS_SUCCESS || cairo_image_surface_get_width(surface) <= 0 ||
                cairo_image_surface_get_height(surface) <= 0) {
                why = status != CAIRO_STATUS_SUCCESS ? cairo_status_to_string(status) : "empty picture";
                cairo_surface_destroy(surface);
                surface = nullptr;
            }
        }
        if (!surface) diag("render: cannot read the PNG '" + file + "' (" + why + "); its art is skipped");
        m_files.emplace(file, surface);
        return surface;
    }

private:
    std::filesystem::path m_dir;
    std::map<std::string, cairo_surface_t*, std::less<>> m_files;
};

// A clip's own art drawn once into a picture of its own, at a transform but for whole-pixel moves.
// While it has a surface it stands in the painter's list of kept pictures, which lets go of the
// one used longest ago when it needs the room; it is made again, alike, when next needed.
struct Painter::Picture {
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface{nullptr, cairo_surface_destroy};
    int dx = 0, dy = 0;  // where the picture stands from the whole-pixel part of the transform
    std::list<Picture*>::iterator listed{};  // its place in the painter's list while it has a surface
    std::size_t bytes() const {
        return surface ? std::size_t(cairo_image_surface_get_stride(surface.get())) *
                             std::size_t(cairo_image_surface_get_height(surface.get()))
                       : 0;
    }
};

struct Painter::ClipPicture {
    Weak<const Clip> clip;
    // What the picture shows: the art items drawn, the transform but for whole-pixel moves, the
    // colour, the alpha and the anti-aliasing.
    std::vector<std::size_t> art;
    double xx = 0, yx = 0, xy = 0, yy = 0, fx = 0, fy = 0;
    ColorTransform color;
    double alpha = 1;
    cairo_antialias_t antialias = CAIRO_ANTIALIAS_DEFAULT;
    Picture picture;
    std::uint64_t lastUsed = 0;
    bool uncacheable = false;
};

struct Painter::PictureArea {
    double left = 0, top = 0;
    int width = 0, height = 0;
    bool fits = false;  // neither empty nor too big to keep
    std::size_t bytes() const { return std::size_t(width) * std::size_t(height) * 4; }
};

struct Painter::FrameClip {
    Weak<const Clip> clip;
    std::uint64_t seen = 0;  // the frame it was last seen in
    // How its own drawing looked in the frame measured last.
    bool draws = false;
    cairo_matrix_t ctm{};
    ColorTransform color;
    double alpha = 1;
    std::uint64_t group = 0;  // the groups it is blended in, and their alpha
    std::vector<std::size_t> art;
    std::uint64_t graphics = 0;  // the drawing's version + 1; 0 for none
    const BitmapData* bitmap = nullptr;
    std::uint64_t bitmapSerial = 0;
    bool smoothing = true;
    Rect local;         // what its own drawing may touch, in its units
    PixelRect bounds;   // the same in device pixels
    PixelRect subtree;  // with its children's
    int order = -1;     // in the order of drawing
    // Its art is shown from a picture made once (when first needed) while it looks the same.
    bool picture = false;
    bool uncacheable = false;
    Picture kept;
};

struct Painter::Frame {
    std::unordered_map<const Clip*, FrameClip> clips;
    std::uint64_t serial = 0;
    int width = 0, height = 0;
    bool whole = true;
    int order = 0;
    int latestOrder = -1;  // the latest earlier order met so far in this frame
    std::vector<PixelRect> changed;
    std::vector<FrameClip*> settled;  // still alike: shown from pictures if this frame is drawn
    std::vector<std::size_t> art;
};

struct Painter::Pass {
    cairo_t* cr;
    Quality quality;
    // Drawing a measured frame: only what touches these device rectangles is drawn.
    Frame* frame = nullptr;
    const std::vector<PixelRect>* rects = nullptr;
    cairo_filter_t filter() const { return quality == Quality::Best ? CAIRO_FILTER_BEST : CAIRO_FILTER_GOOD; }
};



namespace {

void setColor(cairo_t* cr, Color c, double alpha) {
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, std::clamp(c.a * alpha, 0.0, 1.0));
}

cairo_matrix_t toCairo(const Matrix& m) {
    cairo_matrix_t out;
    cairo_matrix_init(&out, m.a, m.b, m.c, m.d, m.tx, m.ty);
    return out;
}

void roundedRect(cairo_t* cr, const RectArt& r) {
    const double rad = std::min({r.radius, r.width / 2, r.height / 2});
    if (rad <= 0) {
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        return;
    }
    constexpr double q = std::numbers::pi / 2;
    cairo_new_sub_path(cr);
    cairo_arc(cr, r.x + r.width - rad, r.y + rad, rad, -q, 0);
    cairo_arc(cr, r.x + r.width - rad, r.y + r.height - rad, rad, 0, q);
    cairo_arc(cr, r.x + rad, r.y + r.height - rad, rad, q, 2 * q);
    cairo_arc(cr, r.x + rad, r.y + rad, rad, 2 * q, 3 * q);
    cairo_close_path(cr);
}

void pathOf(cairo_t* cr, const std::vector<PathCommand>& commands) {
    bool open = false;
    Point cur{};
    for (const auto& c : commands) {
        switch (c.op) {
        case PathCommand::Op::Move:
            cairo_move_to(cr, c.p[0].x, c.p[0].y);
            cur = c.p[0];
            open = true;
            break;
        case PathCommand::Op::Line:
            if (!open) cairo_move_to(cr, cur.x, cur.y);
            cairo_line_to(cr, c.p[0].x, c.p[0].y);
            cur = c.p[0];
            open = true;
            break;
        case PathCommand::Op::Quad: {
            if (!open) cairo_move_to(cr, cur.x, cur.y);
            // The quadratic as the cubic with the same curve.
            const Point q = c.p[0], e = c.p[1];
            cairo_curve_to(cr, cur.x + 2.0 / 3 * (q.x - cur.x), cur.y + 2.0 / 3 * (q.y - cur.y),
                           e.x + 2.0 / 3 * (q.x - e.x), e.y + 2.0 / 3 * (q.y - e.y), e.x, e.y);
            cur = e;
            open = true;
            break;
        }
        case PathCommand::Op::Cubic:
            if (!open) cairo_move_to(cr, cur.x, cur.y);
            cairo_curve_to(cr, c.p[0].x, c.p[0].y, c.p[1].x, c.p[1].y, c.p[2].x, c.p[2].y);
            cur = c.p[2];
            open = true;
            break;
        case PathCommand::Op::Close:
            cairo_close_path(cr);
            break;
        }
    }
}

// An opaque outline at least this wide in device pixels covers every pixel that the edge of its
// fill crosses (a pixel lies within 1.42 of any point of it), so the fill needs no anti-aliasing:
// the pixels come out the same, and filling without it costs a fraction.
constexpr double EDGE_HIDING_OUTLINE = 2.9;

// How much cr's matrix shrinks a length at least: the smaller singular value.
double leastScale(cairo_t* cr) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    const double sum = m.xx * m.xx + m.xy * m.xy + m.yx * m.yx + m.yy * m.yy;
    const double det = m.xx * m.yy - m.xy * m.yx;
    return std::sqrt(std::max(0.0, (sum - std::sqrt(std::max(0.0, sum * sum - 4 * det * det))) / 2));
}

bool fillEdgeHidden(cairo_t* cr, const Paint& paint, const ColorTransform& ct, double alpha) {
    if (!(paint.stroke && paint.strokeWidth > 0) || alpha < 1 || ct.apply(*paint.stroke).a < 1) return false;
    return paint.strokeWidth * leastScale(cr) >= EDGE_HIDING_OUTLINE;
}

// Fills, then outlines, the path that cr holds; the path is used up. The window's outlines are
// drawn by the painter's own coverage rasteriser, snapshots' by cairo's.
void paintPath(cairo_t* cr, const Paint& paint, const ColorTransform& ct, double alpha, bool roundCaps,
               bool ownOutline) {
    const bool stroke = paint.stroke && paint.strokeWidth > 0;
    const cairo_antialias_t antialias = cairo_get_antialias(cr);
    if ((paint.gradient || paint.fill) && fillEdgeHidden(cr, paint, ct, alpha))
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    if (paint.gradient) {
        const LinearGradient& g = *paint.gradient;
        cairo_pattern_t* pattern = cairo_pattern_create_linear(g.from.x, g.from.y, g.to.x, g.to.y);
        for (const auto& [at, c] : g.stops) {
            const Color t = ct.apply(c);
            cairo_pattern_add_color_stop_rgba(pattern, at, t.r / 255.0, t.g / 255.0, t.b / 255.0,
                                              std::clamp(t.a * alpha, 0.0, 1.0));
        }
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
        cairo_set_source(cr, pattern);
        cairo_pattern_destroy(pattern);
        if (stroke) cairo_fill_preserve(cr);
        else cairo_fill(cr);
    } else if (paint.fill) {
        setColor(cr, ct.apply(*paint.fill), alpha);
        if (stroke) cairo_fill_preserve(cr);
        else cairo_fill(cr);
    }
    cairo_set_antialias(cr, antialias);
    if (stroke) {
        setColor(cr, ct.apply(*paint.stroke), alpha);
        if (ownOutline && strokeByCoverage(cr, paint.strokeWidth, roundCaps)) return;
        cairo_set_line_width(cr, paint.strokeWidth);
        cairo_set_line_cap(cr, roundCaps ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
}

// A copy of an ARGB picture with the colour transform applied to every pixel.
cairo_surface_t* transformedCopy(cairo_surface_t* src, const ColorTransform& ct) {
    cairo_surface_flush(src);
    const int w = cairo_image_surface_get_width(src), h = cairo_image_surface_get_height(src);
    cairo_surface_t* dst = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    const bool opaque = cairo_image_surface_get_format(src) == CAIRO_FORMAT_RGB24;
    const int ss = cairo_image_surface_get_stride(src), ds = cairo_image_surface_get_stride(dst);
    const unsigned char* sp = cairo_image_surface_get_data(src);
    unsigned char* dp = cairo_image_surface_get_data(dst);
    for (int y = 0; y < h; ++y) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(sp + std::ptrdiff_t(y) * ss);
        auto* out = reinterpret_cast<std::uint32_t*>(dp + std::ptrdiff_t(y) * ds);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = in[x];
            const unsigned a = opaque ? 255u : p >> 24;
            if (a == 0) {
                out[x] = 0;
                continue;
            }
            // Premultiplied in cairo; the transform works on straight colours.
            auto un = [a](unsigned v) { return double(v) * 255.0 / a; };
            Color c{std::uint8_t(std::min(255.0, un((p >> 16) & 0xff) + 0.5)),
                    std::uint8_t(std::min(255.0, un((p >> 8) & 0xff) + 0.5)),
                    std::uint8_t(std::min(255.0, un(p & 0xff) + 0.5)), a / 255.0};
            const Color t = ct.apply(c);
            const double na = t.a;
            auto pre = [na](std::uint8_t v) { return std::uint32_t(std::lround(v * na)); };
            out[x] = (std::uint32_t(std::lround(na * 255)) << 24) | (pre(t.r) << 16) | (pre(t.g) << 8) | pre(t.b);
        }
    }
    cairo_surface_mark_dirty(dst);
    return dst;
}

// Curves are drawn as lines this close to them, in device pixels: for a window, a quarter pixel, which
// no one sees but which spares much of the outlines' cost; pictures that are kept take cairo's finer
// default.
void setTolerance(cairo_t* cr, Quality quality) {
    if (quality == Quality::Good) cairo_set_tolerance(cr, 0.25);
}

// Whether the two outermost rings of a picture's pixels are all clear.
bool clearBorder(cairo_surface_t* picture) {
    if (cairo_image_surface_get_format(picture) != CAIRO_FORMAT_ARGB32) return false;
    cairo_surface_flush(picture);
    const int w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    const unsigned char* data = cairo_image_surface_get_data(picture);
    if (w < 4 || h < 4 || !data) return false;
    auto row = [&](int y) { return reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride); };
    for (int x = 0; x < w; ++x)
        if ((row(0)[x] | row(1)[x] | row(h - 2)[x] | row(h - 1)[x]) >> 24) return false;
    for (int y = 0; y < h; ++y)
        if ((row(y)[0] | row(y)[1] | row(y)[w - 2] | row(y)[w - 1]) >> 24) return false;
    return true;
}

// Paints a picture standing at the origin of cr's units, filtered, its edges padded or not. Where
// the filter reads only clear pixels across the picture's edge (two clear rings, shown at least at
// 3/4 size), it shows the same without the clip to its rectangle, which cairo draws through a mask
// once the picture is turned: it is painted unclipped.
void paintImage(cairo_t* cr, cairo_surface_t* picture, cairo_filter_t filter, bool pad, double alpha) {
    cairo_save(cr);
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_pattern_t* source = cairo_get_source(cr);
    cairo_pattern_set_filter(source, filter);
    if (leastScale(cr) >= 0.75 && clearBorder(picture)) {
        cairo_pattern_set_extend(source, CAIRO_EXTEND_NONE);
    } else {
        cairo_pattern_set_extend(source, pad ? CAIRO_EXTEND_PAD : CAIRO_EXTEND_NONE);
        cairo_rectangle(cr, 0, 0, cairo_image_surface_get_width(picture), cairo_image_surface_get_height(picture));
        cairo_clip(cr);
    }
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// An opaque picture shrunk to this share of its size or less (down to a sixteenth), without
// turning, is resampled here rather than by cairo.
constexpr double SHRUNK_PICTURE = 0.75;

// A shrunk picture this large is resampled in up to MAX_BANDS bands of rows side by side.
constexpr std::size_t BANDED_PIXELS = std::size_t(256) * 256;
constexpr std::size_t MAX_BANDS = 4;

// Catmull-Rom's cubic, the kernel of cairo's finest filter.
double catmullRom(double t) {
    t = std::abs(t);
    if (t < 1) return (1.5 * t - 2.5) * t * t + 1;
    if (t < 2) return ((-0.5 * t + 2.5) * t - 4) * t + 2;
    return 0;
}

// For each of `count` device pixels from `first`, the picture's pixels (of `size`) that the finest
// filter weighs, and their weights: the kernel stretched by the shrink, about the device pixel's
// centre, with the picture's edge pixels standing in beyond its edge.
struct Taps {
    int n = 0;                  // taps per device pixel
    std::vector<int> at;        // count * n picture pixels
    std::vector<float> weight;  // and their weights, summing to 1 for each device pixel
    Taps(int first, int count, double origin, double scale, int size) {
        const double r = 1 / scale;
        n = int(std::ceil(4 * r)) + 1;
        at.resize(std::size_t(count) * std::size_t(n));
        weight.resize(at.size());
        for (int k = 0; k < count; ++k) {
            const double u = (first + k + 0.5 - origin) / scale;
            const int i0 = int(std::ceil(u - 2 * r - 0.5));
            double total = 0;
            for (int j = 0; j < n; ++j) total += catmullRom((i0 + j + 0.5 - u) / r);
            for (int j = 0; j < n; ++j) {
                at[std::size_t(k) * n + j] = std::clamp(i0 + j, 0, size - 1);
                weight[std::size_t(k) * n + j] = float(catmullRom((i0 + j + 0.5 - u) / r) / total);
            }
        }
    }
};

// Paints an opaque picture standing at the origin of cr's units, shrunk to SHRUNK_PICTURE or less
// without turning, as the finest filter shows it with its edges padded, clipped to its rectangle:
// resampled one direction at a time, where cairo weighs every pixel of the kernel's square for each
// device pixel (over 80 ms for a painting in a 2x snapshot). The pixels agree with cairo's within a
// level. False, with nothing drawn, where this does not apply.
bool paintShrunkPicture(cairo_t* cr, cairo_surface_t* picture, double alpha) {
    if (cairo_image_surface_get_format(picture) != CAIRO_FORMAT_RGB24) return false;
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    auto shrunk = [](double scale) { return scale >= 1.0 / 16 && scale <= SHRUNK_PICTURE; };
    if (m.xy != 0 || m.yx != 0 || !shrunk(m.xx) || !shrunk(m.yy)) return false;
    const int w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    cairo_identity_matrix(cr);
    double l, t, r, b;
    cairo_clip_extents(cr, &l, &t, &r, &b);
    const int x0 = int(std::floor(l)), y0 = int(std::floor(t));
    const int nx = int(std::ceil(r)) - x0, ny = int(std::ceil(b)) - y0;
    if (nx <= 0 || ny <= 0) {
        cairo_restore(cr);
        return true;
    }
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, nx, ny);
    if (cairo_surface_status(out) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(out);
        cairo_restore(cr);
        return false;
    }
    cairo_surface_flush(picture);
    const Taps across(x0, nx, m.x0, m.xx, w), down(y0, ny, m.y0, m.yy, h);
    const unsigned char* src = cairo_image_surface_get_data(picture);
    const int srcStride = cairo_image_surface_get_stride(picture);
    unsigned char* dst = cairo_image_surface_get_data(out);
    const int dstStride = cairo_image_surface_get_stride(out);
    // A pixel's four channels are weighed together.
    using Pixel = float __attribute__((vector_size(16)));
    auto load = [](const unsigned char* p) {
#if defined(__SSE2__)
        // The compiler widens the bytes one by one; SSE2 widens them together.
        std::int32_t word;
        std::memcpy(&word, p, sizeof word);
        const __m128i zero = _mm_setzero_si128();
        const __m128i wide = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(word), zero), zero);
        return Pixel(_mm_cvtepi32_ps(wide));
#else
        using Bytes = unsigned char __attribute__((vector_size(4)));
        Bytes bytes;
        std::memcpy(&bytes, p, sizeof bytes);
        return __builtin_convertvector(bytes, Pixel);
#endif
    };
    auto opaque = [](Pixel c) {
        std::uint32_t v = 0xff000000u;
        for (int k = 0; k < 3; ++k) v |= std::uint32_t(std::clamp(c[k], 0.0f, 255.0f) + 0.5f) << (8 * k);
        return v;
    };
    // Bands of device rows are resampled side by side, each with a row of its own to weigh into.
    const std::size_t bands = std::size_t(nx) * std::size_t(ny) >= BANDED_PIXELS
                                  ? std::clamp<std::size_t>(std::size_t(ny) / 64, 1, MAX_BANDS)
                                  : 1;
    std::vector<std::vector<Pixel>> columns(bands, std::vector<Pixel>(std::size_t(w)));
    forEachIndex(bands, MAX_BANDS, [&](std::size_t band) {
        std::vector<Pixel>& column = columns[band];
        const int last = int(std::size_t(ny) * (band + 1) / bands);
        for (int y = int(std::size_t(ny) * band / bands); y < last; ++y) {
            // The picture's rows weighed down to this device row, a row at a time so that the
            // sums of neighbouring pixels do not wait on each other, then across to each device pixel.
            const float* fy = down.weight.data() + std::size_t(y) * down.n;
            const int* atY = down.at.data() + std::size_t(y) * down.n;
            for (int j = 0; j < down.n; ++j) {
                const unsigned char* row = src + std::ptrdiff_t(atY[j]) * srcStride;
                const float f = fy[j];
                if (j == 0)
                    for (int i = 0; i < w; ++i) column[std::size_t(i)] = Pixel{} + f * load(row + std::ptrdiff_t(i) * 4);
                else
                    for (int i = 0; i < w; ++i) column[std::size_t(i)] += f * load(row + std::ptrdiff_t(i) * 4);
            }
            auto* line = reinterpret_cast<std::uint32_t*>(dst + std::ptrdiff_t(y) * dstStride);
            // Four device pixels are summed at once, each in its own order as one alone would be.
            constexpr int LANES = 4;
            int x = 0;
            for (; x + LANES <= nx; x += LANES) {
                Pixel c[LANES]{};
                const float* fx = across.weight.data() + std::size_t(x) * across.n;
                const int* at = across.at.data() + std::size_t(x) * across.n;
                for (int j = 0; j < across.n; ++j)
                    for (int k = 0; k < LANES; ++k) c[k] += fx[k * across.n + j] * column[std::size_t(at[k * across.n + j])];
                for (int k = 0; k < LANES; ++k) line[x + k] = opaque(c[k]);
            }
            for (; x < nx; ++x) {
                Pixel c{};
                const float* fx = across.weight.data() + std::size_t(x) * across.n;
                const int* at = across.at.data() + std::size_t(x) * across.n;
                for (int j = 0; j < across.n; ++j) c += fx[j] * column[std::size_t(at[j])];
                line[x] = opaque(c);
            }
        }
    });
    cairo_surface_mark_dirty(out);
    cairo_set_source_surface(cr, out, x0, y0);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    cairo_surface_destroy(out);
    return true;
}

// How many separately blended pieces a subtree paints, counted up to 2: one piece can take a
// clip's alpha directly, more need a group so that they blend as one picture.
int pieces(const Clip& clip, int limit = 2) {
    int n = 0;
    auto add = [&](const ArtShape& s) {
        if (const auto* t = std::get_if<TextArt>(&s)) {
            if (!t->text.empty()) n += 2;  // glyphs of a run may overlap where letters join
            return;
        }
        if (std::holds_alternative<GlyphArt>(s) || std::holds_alternative<BitmapArt>(s)) {
            ++n;
            return;
        }
        const Paint* p = std::visit(
            [](const auto& a) -> const Paint* {
                if constexpr (requires { a.paint; }) return &a.paint;
                else return nullptr;
            },
            s);
        if (p) n += int(bool(p->fill)) + int(p->stroke && p->strokeWidth > 0);
    };
    for (const auto& a : clip.symbol().art())
        if (a.covers(clip.currentFrame())) {
            add(a.shape);
            if (n >= limit) return n;
        }
    if (const Graphics* g = clip.graphicsIfAny())
        for (const auto& s : g->shapes()) {
            add(s);
            if (n >= limit) return n;
        }
    if (const BitmapData* b = clip.bitmapData(); b && !b->isEmpty() && ++n >= limit) return n;
    for (int i = 0; i < clip.numChildren() && n < limit; ++i) {
        const Clip* c = clip.childAt(i);
        if (c->isVisible() && c->alpha() > 0) n += pieces(*c, limit - n);
    }
    return n;
}

// A picture of a clip's art is kept only while it is small enough to be worth it.
constexpr double MAX_PICTURE_PIXELS = 512.0 * 512.0;
// All kept pictures together: several screens' worth at the window's size.
constexpr std::size_t PICTURE_BUDGET_BYTES = std::size_t(32) << 20;
// Pictures not drawn in this many draws are let go.
constexpr std::uint64_t PICTURE_IDLE_DRAWS = 3;

// Device pixels around what a shape covers that anti-aliasing may still touch.
constexpr int FRAME_MARGIN = 2;
// A frame is drawn whole once its changes cover more than this share of the target.
constexpr double FRAME_MOSTLY = 0.5;
// Bands of changed rows closer than this are joined.
constexpr int FRAME_BAND_GAP = 16;

// The extent of a local rectangle through a matrix.
void deviceExtent(const Rect& local, const cairo_matrix_t& m, double& l, double& t, double& r, double& b) {
    double xs[4] = {local.x, local.right(), local.x, local.right()};
    double ys[4] = {local.y, local.y, local.bottom(), local.bottom()};
    l = t = 1e300;
    r = b = -1e300;
    for (int i = 0; i < 4; ++i) {
        cairo_matrix_transform_point(&m, &xs[i], &ys[i]);
        l = std::min(l, xs[i]);
        r = std::max(r, xs[i]);
        t = std::min(t, ys[i]);
        b = std::max(b, ys[i]);
    }
}

// The device pixels a local rectangle touches through a matrix, with the margin.
PixelRect devicePixels(const Rect& local, const cairo_matrix_t& m) {
    if (local.isEmpty()) return {};
    double l, t, r, b;
    deviceExtent(local, m, l, t, r, b);
    constexpr double LIMIT = 1 << 28;
    if (!(l > -LIMIT && t > -LIMIT && r < LIMIT && b < LIMIT)) return {-(1 << 28), -(1 << 28), 1 << 29, 1 << 29};
    const int x = int(std::floor(l)) - FRAME_MARGIN, y = int(std::floor(t)) - FRAME_MARGIN;
    return {x, y, int(std::ceil(r)) + FRAME_MARGIN - x, int(std::ceil(b)) + FRAME_MARGIN - y};
}

bool touches(const std::vector<PixelRect>& rects, const PixelRect& r) {
    return std::any_of(rects.begin(), rects.end(), [&](const PixelRect& d) { return d.intersects(r); });
}

std::uint64_t mixGroup(std::uint64_t group, const Clip* clip, double alpha) {
    std::uint64_t h = group ^ 0x9e3779b97f4a7c15ull;
    for (std::uint64_t v : {std::uint64_t(reinterpret_cast<std::uintptr_t>(clip)), std::bit_cast<std::uint64_t>(alpha)}) {
        h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    }
    return h;
}

bool sameLook(const cairo_matrix_t& a, const cairo_matrix_t& b) {
    // Alike but for a move by whole pixels.
    return a.xx == b.xx && a.yx == b.yx && a.xy == b.xy && a.yy == b.yy &&
           a.x0 - std::floor(a.x0) == b.x0 - std::floor(b.x0) && a.y0 - std::floor(a.y0) == b.y0 - std::floor(b.y0);
}

} // namespace

Painter::Painter(std::filesystem::path contentDir)
    : m_text(std::make_unique<TextCache>()), m_png(std::make_unique<PngCache>(std::move(contentDir))),
      m_pictures(std::make_unique<std::map<std::pair<const Clip*, int>, ClipPicture>>()),
      m_pictureBudget(PICTURE_BUDGET_BYTES) {}

Painter::~Painter() = default;

void Painter::clearCaches() {
    m_text->clear();
    while (!m_keptPictures.empty()) dropPicture(*m_keptPictures.front());
    m_pictures->clear();
}

void Painter::dropClipPictures() {
    for (auto& [key, p] : *m_pictures) dropPicture(p.picture);
    m_pictures->clear();
}

void Painter::setOwnOutlines(bool on) {
    m_ownOutlines = on;
    dropClipPictures();  // drawn with the other outlines
}

void Painter::setClipCaching(bool on) {
    m_clipCaching = on;
    if (!on) dropClipPictures();
}

void Painter::setPictureBudget(std::size_t bytes) {
    m_pictureBudget = bytes;
    while (m_pictureBytes > m_pictureBudget) dropPicture(*m_keptPictures.back());
}

bool Painter::keepsPictureOf(const Clip& clip) const {
    for (const Picture* p : m_keptPictures) {
        for (const auto& [key, kept] : *m_pictures)
            if (&kept.picture == p && kept.clip.get() == &clip) return true;
        if (!m_frame) continue;
        const auto it = m_frame->clips.find(&clip);
        if (it != m_frame->clips.end() && &it->second.kept == p && it->second.clip.get() == &clip) return true;
    }
    return false;
}

void Painter::keepPicture(Pass& pass, Picture& picture, const Clip& clip, const PictureArea& area,
                          const cairo_matrix_t& ctm, const ColorTransform& color, double alpha) {
    dropPicture(picture);
    while (!m_keptPictures.empty() && m_pictureBytes + area.bytes() > m_pictureBudget)
        dropPicture(*m_keptPictures.back());
    makePicture(pass, picture, clip, area, ctm, color, alpha);
    m_keptPictures.push_front(&picture);
    picture.listed = m_keptPictures.begin();
    m_pictureBytes += picture.bytes();
}

void Painter::usePicture(cairo_t* cr, Picture& picture, const cairo_matrix_t& ctm) {
    m_keptPictures.splice(m_keptPictures.begin(), m_keptPictures, picture.listed);
    paintPicture(cr, picture, ctm);
}

void Painter::dropPicture(Picture& picture) {
    if (!picture.surface) return;
    m_pictureBytes -= picture.bytes();
    m_keptPictures.erase(picture.listed);
    picture.surface.reset();
}

void Painter::sweepClipPictures() {
    ++m_drawSerial;
    for (auto it = m_pictures->begin(); it != m_pictures->end();) {
        ClipPicture& p = it->second;
        if (!p.clip || p.lastUsed + PICTURE_IDLE_DRAWS < m_drawSerial) {
            dropPicture(p.picture);
            it = m_pictures->erase(it);
        } else {
            ++it;
        }
    }
}

void Painter::drawStage(cairo_t* cr, Stage& stage, Quality quality) { drawClip(cr, stage.clip(), quality); }

void Painter::drawClip(cairo_t* cr, const Clip& clip, Quality quality, const ColorTransform& parentColor) {
    Pass pass{cr, quality};
    cairo_save(cr);
    setTolerance(cr, quality);
    drawTree(pass, clip, parentColor, 1);
    cairo_restore(cr);
    sweepClipPictures();
}

void Painter::drawContent(cairo_t* cr, const Clip& clip, Quality quality) {
    Pass pass{cr, quality};
    cairo_save(cr);
    setTolerance(cr, quality);
    drawBody(pass, clip, {}, 1);
    cairo_restore(cr);
    sweepClipPictures();
}

void Painter::drawShape(cairo_t* cr, const ArtShape& shape, const ColorTransform& color, double alpha,
                        Quality quality) {
    Pass pass{cr, quality};
    cairo_save(cr);
    setTolerance(cr, quality);
    drawArt(pass, shape, color, alpha);
    cairo_restore(cr);
}

void Painter::drawTree(Pass& pass, const Clip& clip, const ColorTransform& parentColor, double inheritedAlpha) {
    if (!clip.isVisible() || clip.alpha() <= 0) return;
    if (pass.frame) {
        // A subtree that touches none of the rectangles is passed over whole.
        const auto it = pass.frame->clips.find(&clip);
        if (it != pass.frame->clips.end() && it->second.seen == pass.frame->serial && !touches(*pass.rects, it->second.subtree))
            return;
    }
    const Matrix m = clip.matrix();
    if (!m.isInvertible()) return;
    cairo_t* cr = pass.cr;
    cairo_save(cr);
    const cairo_matrix_t cm = toCairo(m);
    cairo_transform(cr, &cm);

    const ColorTransform color = clip.colorTransform().isIdentity() ? parentColor : clip.colorTransform().concat(parentColor);
    double alpha = inheritedAlpha * clip.alpha();
    bool group = false;
    if (clip.alpha() < 1 && pieces(clip) > 1) {
        // The group's picture is only as big as what the subtree draws.
        const Rect local = drawnBounds(clip);
        if (local.isEmpty()) {
            cairo_restore(cr);
            return;
        }
        cairo_matrix_t saved;
        cairo_get_matrix(cr, &saved);
        double l, t, r, b;
        deviceExtent(local, saved, l, t, r, b);
        cairo_identity_matrix(cr);
        cairo_rectangle(cr, std::floor(l) - 2, std::floor(t) - 2, std::ceil(r) - std::floor(l) + 4,
                        std::ceil(b) - std::floor(t) + 4);
        cairo_clip(cr);
        cairo_set_matrix(cr, &saved);
        double cx1, cy1, cx2, cy2;
        cairo_clip_extents(cr, &cx1, &cy1, &cx2, &cy2);
        if (cx2 <= cx1 || cy2 <= cy1) {
            cairo_restore(cr);
            return;
        }
        cairo_push_group(cr);
        group = true;
        alpha = 1;
    }

    drawBody(pass, clip, color, alpha);

    if (group) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, inheritedAlpha * clip.alpha());
    }
    cairo_restore(cr);
}

void Painter::drawBody(Pass& pass, const Clip& clip, const ColorTransform& color, double alpha) {
    if (pass.frame) {
        if (drawFrameArt(pass, clip, color, alpha)) drawPicture(pass, clip, color, alpha);
    } else {
        // Drawing by code changes too often to be worth keeping as a picture.
        const Graphics* g = clip.graphicsIfAny();
        if (!(m_clipCaching && (!g || g->isEmpty()) && drawOwnArtCached(pass, clip, color, alpha)))
            drawOwnArt(pass, clip, color, alpha);
        drawPicture(pass, clip, color, alpha);
    }
    for (int i = 0; i < clip.numChildren(); ++i) drawTree(pass, *clip.childAt(i), color, alpha);
}

void Painter::drawPicture(Pass& pass, const Clip& clip, const ColorTransform& color, double alpha) {
    const BitmapData* b = clip.bitmapData();
    if (!b || b->isEmpty() || b->pixels.size() != std::size_t(b->width) * std::size_t(b->height)) return;
    // The pixels are shown where they lie, never copied: cairo only reads them.
    cairo_surface_t* picture = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(b->pixels.data())),
        b->transparent ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, b->width, b->height, b->width * 4);
    if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(picture);
        return;
    }
    cairo_surface_t* tinted = color.isIdentity() ? nullptr : transformedCopy(picture, color);
    const auto* bitmapClip = dynamic_cast<const BitmapClip*>(&clip);
    const bool smooth = !bitmapClip || bitmapClip->smoothing();
    const cairo_filter_t filter = smooth ? pass.filter() : CAIRO_FILTER_NEAREST;
    if (tinted || filter != CAIRO_FILTER_BEST || !paintShrunkPicture(pass.cr, picture, alpha))
        paintImage(pass.cr, tinted ? tinted : picture, filter, true, alpha);
    if (tinted) cairo_surface_destroy(tinted);
    cairo_surface_destroy(picture);
}

void Painter::drawOwnArt(Pass& pass, const Clip& clip, const ColorTransform& color, double alpha) {
    const int frame = clip.currentFrame();
    for (const auto& a : clip.symbol().art())
        if (a.covers(frame)) drawArt(pass, a.shape, color, alpha);
    if (const Graphics* g = clip.graphicsIfAny())
        for (const auto& s : g->shapes()) drawArt(pass, s, color, alpha);
}

bool Painter::drawOwnArtCached(Pass& pass, const Clip& clip, const ColorTransform& color, double alpha) {
    const auto& art = clip.symbol().art();
    if (art.empty()) return false;
    cairo_t* cr = pass.cr;
    cairo_matrix_t ctm;
    cairo_get_matrix(cr, &ctm);
    const double ix = std::floor(ctm.x0), iy = std::floor(ctm.y0);
    const cairo_antialias_t antialias = cairo_get_antialias(cr);
    const int frame = clip.currentFrame();

    ClipPicture& p = (*m_pictures)[{&clip, int(pass.quality)}];
    bool same = p.clip.get() == &clip && p.xx == ctm.xx && p.yx == ctm.yx && p.xy == ctm.xy && p.yy == ctm.yy &&
                p.fx == ctm.x0 - ix && p.fy == ctm.y0 - iy && p.color == color && p.alpha == alpha &&
                p.antialias == antialias;
    if (same) {
        std::size_t k = 0;
        for (std::size_t i = 0; i < art.size() && same; ++i)
            if (art[i].covers(frame)) same = k < p.art.size() && p.art[k++] == i;
        same = same && k == p.art.size();
    }
    p.lastUsed = m_drawSerial;
    if (!same) {
        // Seen for the first time like this: drawn directly, kept if the next draw is alike.
        dropPicture(p.picture);
        p.clip = Weak<const Clip>(&clip);
        p.art.clear();
        for (std::size_t i = 0; i < art.size(); ++i)
            if (art[i].covers(frame)) p.art.push_back(i);
        p.xx = ctm.xx;
        p.yx = ctm.yx;
        p.xy = ctm.xy;
        p.yy = ctm.yy;
        p.fx = ctm.x0 - ix;
        p.fy = ctm.y0 - iy;
        p.color = color;
        p.alpha = alpha;
        p.antialias = antialias;
        p.uncacheable = false;
        return false;
    }
    if (p.uncacheable) return false;
    if (!p.picture.surface) {
        const PictureArea area = pictureArea(clip, p.art, ctm);
        if (!area.fits) {
            p.uncacheable = true;
            return false;
        }
        keepPicture(pass, p.picture, clip, area, ctm, color, alpha);
    }
    usePicture(cr, p.picture, ctm);
    return true;
}

Painter::PictureArea Painter::pictureArea(const Clip& clip, const std::vector<std::size_t>& art,
                                          const cairo_matrix_t& ctm) {
    Rect local;
    for (std::size_t i : art) local = local.united(artBounds(clip.symbol().art()[i].shape));
    PictureArea a;
    if (local.isEmpty()) return a;
    double l, t, r, b;
    deviceExtent(local, ctm, l, t, r, b);
    a.left = std::floor(l) - 1;
    a.top = std::floor(t) - 1;
    const double w = std::ceil(r) + 1 - a.left, h = std::ceil(b) + 1 - a.top;
    if (!(w > 0 && h > 0) || w * h > MAX_PICTURE_PIXELS) return a;
    a.width = int(w);
    a.height = int(h);
    a.fits = true;
    return a;
}

void Painter::makePicture(Pass& pass, Picture& picture, const Clip& clip, const PictureArea& area,
                          const cairo_matrix_t& ctm, const ColorTransform& color, double alpha) {
    picture.surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, area.width, area.height));
    cairo_t* pc = cairo_create(picture.surface.get());
    cairo_set_antialias(pc, cairo_get_antialias(pass.cr));
    cairo_set_tolerance(pc, cairo_get_tolerance(pass.cr));
    cairo_matrix_t m = ctm;
    m.x0 -= area.left;
    m.y0 -= area.top;
    cairo_set_matrix(pc, &m);
    Pass sub{pc, pass.quality};
    drawOwnArt(sub, clip, color, alpha);
    cairo_destroy(pc);
    cairo_surface_flush(picture.surface.get());
    picture.dx = int(area.left - std::floor(ctm.x0));
    picture.dy = int(area.top - std::floor(ctm.y0));
}

void Painter::paintPicture(cairo_t* cr, const Picture& picture, const cairo_matrix_t& ctm) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, picture.surface.get(), std::floor(ctm.x0) + picture.dx,
                             std::floor(ctm.y0) + picture.dy);
    cairo_paint(cr);
    cairo_restore(cr);
}

void Painter::drawArt(Pass& pass, const ArtShape& shape, const ColorTransform& color, double alpha) {
    cairo_t* cr = pass.cr;
    const bool ownOutline = pass.quality == Quality::Good && m_ownOutlines;
    if (const auto* r = std::get_if<RectArt>(&shape)) {
        if (r->width < 0 || r->height < 0) return;
        roundedRect(cr, *r);
        paintPath(cr, r->paint, color, alpha, true, ownOutline);
    } else if (const auto* e = std::get_if<EllipseArt>(&shape)) {
        if (e->rx <= 0 || e->ry <= 0) return;
        cairo_save(cr);
        cairo_translate(cr, e->cx, e->cy);
        cairo_scale(cr, e->rx, e->ry);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
        cairo_close_path(cr);
        cairo_restore(cr);  // the path stays; the outline is drawn unscaled
        paintPath(cr, e->paint, color, alpha, true, ownOutline);
    } else if (const auto* p = std::get_if<PolygonArt>(&shape)) {
        if (p->points.size() < 2) return;
        cairo_move_to(cr, p->points[0].x, p->points[0].y);
        for (std::size_t i = 1; i < p->points.size(); ++i) cairo_line_to(cr, p->points[i].x, p->points[i].y);
        cairo_close_path(cr);
        paintPath(cr, p->paint, color, alpha, true, ownOutline);
    } else if (const auto* path = std::get_if<PathArt>(&shape)) {
        // A line of zero length with round caps shows as a round dot (cairo draws the cap circle).
        pathOf(cr, path->commands);
        paintPath(cr, path->paint, color, alpha, path->roundCaps, ownOutline);
    } else if (const auto* t = std::get_if<TextArt>(&shape)) {
        drawText(pass, *t, color, alpha);
    } else if (const auto* g = std::get_if<GlyphArt>(&shape)) {
        drawGlyph(pass, *g, color, alpha);
    } else if (const auto* b = std::get_if<BitmapArt>(&shape)) {
        drawBitmap(pass, *b, color, alpha);
    }
}

Rect Painter::textLine(const TextArt& t) {
    if (t.text.empty()) return Rect{t.x, t.y, 0, 0};
    PangoLayout* layout = m_text->layout(t.text, t.font, t.size, t.bold, "Amiri");
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    const double w = double(logical.width) / PANGO_SCALE, h = double(logical.height) / PANGO_SCALE;
    double x = t.x;
    if (t.align == TextAlign::Center) x = t.x + (t.width - w) / 2;
    else if (t.align == TextAlign::Right) x = t.x + t.width - w;
    double y = t.y;
    if (t.valign == TextVAlign::Middle) y = t.y + (t.height - h) / 2;
    else if (t.valign == TextVAlign::Bottom) y = t.y + t.height - h;
    return {x, y, w, h};
}

Rect Painter::textInk(const TextArt& t) {
    if (t.text.empty() || t.size <= 0) return Rect::empty();
    PangoLayout* layout = m_text->layout(t.text, t.font, t.size, t.bold, "Amiri");
    PangoRectangle ink, logical;
    pango_layout_get_extents(layout, &ink, &logical);
    if (ink.width <= 0 || ink.height <= 0) return Rect::empty();
    // drawText puts the layout's logical corner on the line's corner.
    const Rect line = textLine(t);
    return {line.x + double(ink.x - logical.x) / PANGO_SCALE, line.y + double(ink.y - logical.y) / PANGO_SCALE,
            double(ink.width) / PANGO_SCALE, double(ink.height) / PANGO_SCALE};
}

void Painter::drawText(Pass& pass, const TextArt& t, const ColorTransform& color, double alpha) {
    if (t.text.empty() || t.size <= 0) return;
    PangoLayout* layout = m_text->layout(t.text, t.font, t.size, t.bold, "Amiri");
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    const Rect line = textLine(t);
    cairo_t* cr = pass.cr;
    setColor(cr, color.apply(t.color), alpha);
    cairo_move_to(cr, line.x - double(logical.x) / PANGO_SCALE, line.y - double(logical.y) / PANGO_SCALE);
    if (t.outline > 0) {
        pango_cairo_layout_path(cr, layout);
        cairo_set_line_width(cr, t.outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    } else {
        pango_cairo_show_layout(cr, layout);
    }
    cairo_new_path(cr);
}

void Painter::drawGlyph(Pass& pass, const GlyphArt& g, const ColorTransform& color, double alpha) {
    if (g.glyph.empty() || g.size <= 0) return;
    cairo_t* cr = pass.cr;
    // The picture is made at the pixel size it is shown at; sizes are stepped so a growing glyph
    // does not make a new picture on every frame.
    cairo_matrix_t ctm;
    cairo_get_matrix(cr, &ctm);
    const double deviceScale = std::sqrt(std::abs(ctm.xx * ctm.yy - ctm.xy * ctm.yx));
    const double want = g.size * deviceScale;
    if (want < 0.5) return;
    int n = int(std::ceil(want));
    const int step = n <= 32 ? 2 : n <= 128 ? 8 : 32;
    n = std::min(1024, (n + step - 1) / step * step);
    cairo_surface_t* picture = g.outline > 0 ? m_text->glyphOutline(g, n, g.outline * n / g.size) : m_text->glyph(g, n);
    if (!picture) return;
    cairo_surface_t* tinted = color.isIdentity() ? nullptr : transformedCopy(picture, color);
    cairo_save(cr);
    cairo_translate(cr, g.cx - g.size / 2, g.cy - g.size / 2);
    cairo_scale(cr, g.size / n, g.size / n);
    paintImage(cr, tinted ? tinted : picture, pass.filter(), false, alpha);
    cairo_restore(cr);
    if (tinted) cairo_surface_destroy(tinted);
}

void Painter::drawBitmap(Pass& pass, const BitmapArt& b, const ColorTransform& color, double alpha) {
    if (b.width <= 0 || b.height <= 0) return;
    cairo_surface_t* picture = m_png->get(b.file);
    if (!picture) return;
    const int w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
    cairo_surface_t* tinted = color.isIdentity() ? nullptr : transformedCopy(picture, color);
    cairo_t* cr = pass.cr;
    cairo_save(cr);
    cairo_translate(cr, b.x, b.y);
    cairo_scale(cr, b.width / w, b.height / h);
    // Padding keeps the picture's edges sharp when it is scaled.
    paintImage(cr, tinted ? tinted : picture, pass.filter(), true, alpha);
    cairo_restore(cr);
    if (tinted) cairo_surface_destroy(tinted);
}

Rect Painter::artBounds(const ArtShape& shape) {
    if (const auto* t = std::get_if<TextArt>(&shape)) {
        const Rect box{t->x, t->y, t->width, t->height};
        return t->text.empty() ? box : box.united(textLine(*t));
    }
    return shapeBounds(shape);
}

Rect Painter::drawnBounds(const Clip& clip) {
    Rect r;
    for (const auto& a : clip.symbol().art())
        if (a.covers(clip.currentFrame())) r = r.united(artBounds(a.shape));
    if (const Graphics* g = clip.graphicsIfAny())
        for (const auto& s : g->shapes()) r = r.united(artBounds(s));
    if (const BitmapData* b = clip.bitmapData(); b && !b->isEmpty())
        r = r.united(Rect{0, 0, double(b->width), double(b->height)});
    for (int i = 0; i < clip.numChildren(); ++i) {
        const Clip* c = clip.childAt(i);
        if (!c->isVisible() || c->alpha() <= 0 || !c->matrix().isInvertible()) continue;
        r = r.united(c->matrix().apply(drawnBounds(*c)));
    }
    return r;
}

// --- frames of a target that keeps its pixels ---------------------------------------------------

PixelRect PixelRect::united(const PixelRect& o) const {
    if (isEmpty()) return o;
    if (o.isEmpty()) return *this;
    const int l = std::min(x, o.x), t = std::min(y, o.y);
    return {l, t, std::max(x + width, o.x + o.width) - l, std::max(y + height, o.y + o.height) - t};
}

PixelRect PixelRect::intersected(const PixelRect& o) const {
    const int l = std::max(x, o.x), t = std::max(y, o.y);
    const int r = std::min(x + width, o.x + o.width), b = std::min(y + height, o.y + o.height);
    if (r <= l || b <= t) return {};
    return {l, t, r - l, b - t};
}

void Painter::forgetFrame() {
    if (!m_frame) return;
    for (auto& [clip, f] : m_frame->clips) releasePicture(f);
    m_frame->clips.clear();
    m_frame->whole = true;
}

void Painter::releasePicture(FrameClip& f) {
    f.picture = false;
    dropPicture(f.kept);
}

std::vector<PixelRect> Painter::frameChanges(Stage& stage, const cairo_matrix_t& toDevice, int width, int height) {
    if (!m_frame) m_frame = std::make_unique<Frame>();
    Frame& frame = *m_frame;
    const PixelRect target{0, 0, width, height};
    if (width != frame.width || height != frame.height) {
        frame.width = width;
        frame.height = height;
        frame.whole = true;
    }
    ++frame.serial;
    frame.order = 0;
    frame.latestOrder = -1;
    frame.changed.clear();
    frame.settled.clear();
    PixelRect all;
    planTree(frame, stage.clip(), toDevice, {}, 1, 0, target, all);
    // What is no longer drawn leaves its old place.
    for (auto it = frame.clips.begin(); it != frame.clips.end();) {
        if (it->second.seen == frame.serial) {
            ++it;
            continue;
        }
        if (it->second.draws) frame.changed.push_back(it->second.bounds);
        releasePicture(it->second);
        it = frame.clips.erase(it);
    }
    // Pictures made for drawings of clips that are gone leave with them.
    for (auto it = m_pictures->begin(); it != m_pictures->end();) {
        if (it->second.clip) {
            ++it;
            continue;
        }
        dropPicture(it->second.picture);
        it = m_pictures->erase(it);
    }
    if (frame.changed.empty() && !frame.whole) return {};
    settlePictures(frame);
    if (frame.whole) {
        frame.whole = false;
        return {target};
    }
    return frameBands(frame.changed, target);
}

std::vector<PixelRect> frameBands(const std::vector<PixelRect>& rects, const PixelRect& target) {
    std::vector<std::pair<int, int>> rows;
    for (const PixelRect& r : rects) {
        const PixelRect in = r.intersected(target);
        if (!in.isEmpty()) rows.emplace_back(in.y, in.y + in.height);
    }
    std::sort(rows.begin(), rows.end());
    std::vector<PixelRect> out;
    long long covered = 0;
    for (std::size_t i = 0; i < rows.size();) {
        int top = rows[i].first, bottom = rows[i].second;
        for (++i; i < rows.size() && rows[i].first <= bottom + FRAME_BAND_GAP; ++i) bottom = std::max(bottom, rows[i].second);
        out.push_back({target.x, top, target.width, bottom - top});
        covered += out.back().area();
    }
    if (double(covered) > FRAME_MOSTLY * double(target.area())) return {target};
    return out;
}

void Painter::settlePictures(Frame& frame) {
    // Clips that look as they did in the frame drawn before are shown from pictures from now on;
    // those pixels come out a little differently, so they are drawn again.
    for (FrameClip* f : frame.settled) {
        const Clip* clip = f->clip.get();
        if (!clip) continue;
        const PictureArea area = pictureArea(*clip, f->art, f->ctm);
        if (!area.fits) {
            f->uncacheable = true;
            continue;
        }
        f->picture = true;
        frame.changed.push_back(f->bounds);
    }
    frame.settled.clear();
}

void Painter::planTree(Frame& frame, const Clip& clip, const cairo_matrix_t& parent, const ColorTransform& parentColor,
                       double inheritedAlpha, std::uint64_t group, const PixelRect& area, PixelRect& subtree) {
    // As drawTree goes.
    if (!clip.isVisible() || clip.alpha() <= 0) return;
    const Matrix m = clip.matrix();
    if (!m.isInvertible()) return;
    const cairo_matrix_t cm = toCairo(m);
    cairo_matrix_t ctm;
    cairo_matrix_multiply(&ctm, &cm, &parent);
    const ColorTransform color =
        clip.colorTransform().isIdentity() ? parentColor : clip.colorTransform().concat(parentColor);
    double alpha = inheritedAlpha * clip.alpha();
    PixelRect inside = area;
    if (clip.alpha() < 1 && pieces(clip) > 1) {
        // Blended as one picture, which is only as big as what the subtree draws.
        const Rect local = drawnBounds(clip);
        if (local.isEmpty()) return;
        double l, t, r, b;
        deviceExtent(local, ctm, l, t, r, b);
        const PixelRect g{int(std::floor(l)) - 2, int(std::floor(t)) - 2, int(std::ceil(r) - std::floor(l)) + 4,
                          int(std::ceil(b) - std::floor(t)) + 4};
        inside = g.intersected(area);
        if (inside.isEmpty()) return;
        group = mixGroup(group, &clip, alpha);
        alpha = 1;
    }
    FrameClip& f = frame.clips[&clip];
    if (f.clip.get() != &clip) {
        // New, or in the place of one that is gone.
        if (f.draws) frame.changed.push_back(f.bounds);
        releasePicture(f);
        f = FrameClip{};
        f.clip = Weak<const Clip>(&clip);
    }
    f.seen = frame.serial;
    planOwnArt(frame, f, clip, ctm, color, alpha, group, inside);
    PixelRect below = f.draws ? f.bounds : PixelRect{};
    for (int i = 0; i < clip.numChildren(); ++i)
        planTree(frame, *clip.childAt(i), ctm, color, alpha, group, inside, below);
    f.subtree = below;
    subtree = subtree.united(below);
}

void Painter::planOwnArt(Frame& frame, FrameClip& f, const Clip& clip, const cairo_matrix_t& ctm,
                         const ColorTransform& color, double alpha, std::uint64_t group, const PixelRect& area) {
    std::vector<std::size_t>& art = frame.art;
    art.clear();
    const auto& items = clip.symbol().art();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].covers(clip.currentFrame())) art.push_back(i);
    const Graphics* g = clip.graphicsIfAny();
    const std::uint64_t graphics = g && !g->isEmpty() ? g->version() + 1 : 0;
    const BitmapData* bitmap = clip.bitmapData();
    if (bitmap && (bitmap->isEmpty() || bitmap->pixels.size() != std::size_t(bitmap->width) * std::size_t(bitmap->height)))
        bitmap = nullptr;
    const auto* bitmapClip = dynamic_cast<const BitmapClip*>(&clip);
    const std::uint64_t bitmapSerial = bitmapClip ? bitmapClip->pictureSerial() : 0;
    const bool smoothing = !bitmapClip || bitmapClip->smoothing();
    if (art.empty() && !graphics && !bitmap) {
        if (f.draws) frame.changed.push_back(f.bounds);
        releasePicture(f);
        f.draws = false;
        return;
    }
    const bool sameContent = f.draws && f.art == art && f.graphics == graphics && f.bitmap == bitmap &&
                             f.bitmapSerial == bitmapSerial && f.smoothing == smoothing;
    if (!sameContent) {
        Rect local;
        for (std::size_t i : art) local = local.united(frameArtBounds(items[i].shape));
        if (g)
            for (const auto& shape : g->shapes()) local = local.united(frameArtBounds(shape));
        if (bitmap) local = local.united(Rect{0, 0, double(bitmap->width), double(bitmap->height)});
        f.local = local;
    }
    const PixelRect bounds = devicePixels(f.local, ctm).intersected(area);
    const bool alike = sameContent && sameLook(f.ctm, ctm) && f.color == color && f.alpha == alpha && f.group == group;
    const bool still = alike && f.ctm.x0 == ctm.x0 && f.ctm.y0 == ctm.y0 && f.bounds == bounds;
    // Drawn in another order than before: what it overlaps may now stand above or below it.
    const bool reordered = f.draws && f.order < frame.latestOrder;
    if (f.draws) frame.latestOrder = std::max(frame.latestOrder, f.order);
    if (!still || reordered) {
        if (f.draws) frame.changed.push_back(f.bounds);
        frame.changed.push_back(bounds);
    }
    const bool cacheable = m_clipCaching && !graphics && !art.empty();
    if (!alike || !cacheable) {
        releasePicture(f);
        f.uncacheable = false;
    } else if (!f.picture && !f.uncacheable) {
        frame.settled.push_back(&f);
    }
    f.draws = true;
    f.ctm = ctm;
    f.color = color;
    f.alpha = alpha;
    f.group = group;
    if (!sameContent) f.art.assign(art.begin(), art.end());
    f.graphics = graphics;
    f.bitmap = bitmap;
    f.bitmapSerial = bitmapSerial;
    f.smoothing = smoothing;
    f.bounds = bounds;
    f.order = frame.order++;
}

Rect Painter::frameArtBounds(const ArtShape& shape) {
    // Bounds that hold all a shape may touch: curves by their control points, text by its box, its
    // line and its ink.
    if (const auto* path = std::get_if<PathArt>(&shape)) {
        Rect r;
        auto add = [&r](Point p) { r = r.united(Rect{p.x, p.y, 0, 0}); };
        if (!path->commands.empty() && path->commands.front().op != PathCommand::Op::Move) add({0, 0});
        for (const auto& c : path->commands) {
            const int n = c.op == PathCommand::Op::Close  ? 0
                          : c.op == PathCommand::Op::Quad  ? 2
                          : c.op == PathCommand::Op::Cubic ? 3
                                                           : 1;
            for (int i = 0; i < n; ++i) add(c.p[std::size_t(i)]);
        }
        const Paint& paint = path->paint;
        return r.inflated(paint.stroke && paint.strokeWidth > 0 ? paint.strokeWidth / 2 : 0);
    }
    if (const auto* t = std::get_if<TextArt>(&shape)) {
        Rect r{t->x, t->y, t->width, t->height};
        if (t->text.empty()) return r;
        return r.united(textLine(*t)).united(textInk(*t)).inflated(std::max(0.0, t->outline / 2));
    }
    return shapeBounds(shape);
}

bool Painter::drawFrameArt(Pass& pass, const Clip& clip, const ColorTransform& color, double alpha) {
    // Whether the clip's in-memory picture is to be drawn too.
    const auto it = pass.frame->clips.find(&clip);
    if (it == pass.frame->clips.end() || it->second.seen != pass.frame->serial) {
        drawOwnArt(pass, clip, color, alpha);
        return true;
    }
    FrameClip& f = it->second;
    if (!f.draws || !touches(*pass.rects, f.bounds)) return false;
    if (!f.picture) {
        drawOwnArt(pass, clip, color, alpha);
        return true;
    }
    cairo_matrix_t ctm;
    cairo_get_matrix(pass.cr, &ctm);
    if (!f.kept.surface) keepPicture(pass, f.kept, clip, pictureArea(clip, f.art, f.ctm), f.ctm, color, alpha);
    usePicture(pass.cr, f.kept, ctm);
    return true;
}

void Painter::drawFrame(cairo_t* cr, Stage& stage, const std::vector<PixelRect>& rects,
                        const std::function<void(cairo_t*)>& overlay) {
    // Each rectangle on its own: cairo's rasteriser can give a pixel another coverage when the
    // clip holds several.
    for (const PixelRect& r : rects) {
        cairo_save(cr);
        cairo_matrix_t toDevice;
        cairo_get_matrix(cr, &toDevice);
        cairo_identity_matrix(cr);
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        cairo_clip(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_set_matrix(cr, &toDevice);
        const std::vector<PixelRect> one{r};
        Pass pass{cr, Quality::Good, m_frame.get(), &one};
        setTolerance(cr, pass.quality);
        drawTree(pass, stage.clip(), {}, 1);
        if (overlay) overlay(cr);
        cairo_restore(cr);
    }
}

} // namespace rt::render
