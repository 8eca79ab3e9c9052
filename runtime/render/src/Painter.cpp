#include "rt/render/Painter.hpp"

#include "TextCache.hpp"

#include "rt/BitmapClip.hpp"
#include "rt/Clip.hpp"
#include "rt/Debug.hpp"
#include "rt/Stage.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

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

struct Painter::ClipPicture {
    Weak<const Clip> clip;
    // What the picture shows: the art items drawn, the transform but for whole-pixel moves, the
    // colour, the alpha and the anti-aliasing.
    std::vector<std::size_t> art;
    double xx = 0, yx = 0, xy = 0, yy = 0, fx = 0, fy = 0;
    ColorTransform color;
    double alpha = 1;
    cairo_antialias_t antialias = CAIRO_ANTIALIAS_DEFAULT;
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface{nullptr, cairo_surface_destroy};
    int dx = 0, dy = 0;  // where the picture stands from the whole-pixel part of the transform
    std::uint64_t lastUsed = 0;
    bool uncacheable = false;
};

struct Painter::Pass {
    cairo_t* cr;
    Quality quality;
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

// Fills, then outlines, the path that cr holds; the path is used up.
void paintPath(cairo_t* cr, const Paint& paint, const ColorTransform& ct, double alpha, bool roundCaps) {
    const bool stroke = paint.stroke && paint.strokeWidth > 0;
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
    if (stroke) {
        setColor(cr, ct.apply(*paint.stroke), alpha);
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
constexpr std::size_t MAX_PICTURE_BYTES = std::size_t(128) << 20;
// Pictures not drawn in this many draws are let go.
constexpr std::uint64_t PICTURE_IDLE_DRAWS = 3;

} // namespace

Painter::Painter(std::filesystem::path contentDir)
    : m_text(std::make_unique<TextCache>()), m_png(std::make_unique<PngCache>(std::move(contentDir))),
      m_pictures(std::make_unique<std::map<std::pair<const Clip*, int>, ClipPicture>>()) {}

Painter::~Painter() = default;

void Painter::clearCaches() {
    m_text->clear();
    m_pictures->clear();
    m_pictureBytes = 0;
}

void Painter::setClipCaching(bool on) {
    m_clipCaching = on;
    if (!on) {
        m_pictures->clear();
        m_pictureBytes = 0;
    }
}

void Painter::sweepClipPictures() {
    ++m_drawSerial;
    for (auto it = m_pictures->begin(); it != m_pictures->end();) {
        ClipPicture& p = it->second;
        if (!p.clip || p.lastUsed + PICTURE_IDLE_DRAWS < m_drawSerial) {
            if (p.surface)
                m_pictureBytes -= std::size_t(cairo_image_surface_get_stride(p.surface.get())) *
                                  std::size_t(cairo_image_surface_get_height(p.surface.get()));
            it = m_pictures->erase(it);
        } else {
            ++it;
        }
    }
}

void Painter::drawStage(cairo_t* cr, Stage& stage, Quality quality) { drawClip(cr, stage.clip(), quality); }

void Painter::drawClip(cairo_t* cr, const Clip& clip, Quality quality, const ColorTransform& parentColor) {
    Pass pass{cr, quality};
    drawTree(pass, clip, parentColor, 1);
    sweepClipPictures();
}

void Painter::drawContent(cairo_t* cr, const Clip& clip, Quality quality) {
    Pass pass{cr, quality};
    cairo_save(cr);
    drawBody(pass, clip, {}, 1);
    cairo_restore(cr);
    sweepClipPictures();
}

void Painter::drawShape(cairo_t* cr, const ArtShape& shape, const ColorTransform& color, double alpha,
                        Quality quality) {
    Pass pass{cr, quality};
    drawArt(pass, shape, color, alpha);
}

void Painter::drawTree(Pass& pass, const Clip& clip, const ColorTransform& parentColor, double inheritedAlpha) {
    if (!clip.isVisible() || clip.alpha() <= 0) return;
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
        double xs[4] = {local.x, local.right(), local.x, local.right()};
        double ys[4] = {local.y, local.y, local.bottom(), local.bottom()};
        double l = 1e300, t = 1e300, r = -1e300, b = -1e300;
        for (int i = 0; i < 4; ++i) {
            cairo_user_to_device(cr, &xs[i], &ys[i]);
            l = std::min(l, xs[i]);
            r = std::max(r, xs[i]);
            t = std::min(t, ys[i]);
            b = std::max(b, ys[i]);
        }
        cairo_matrix_t saved;
        cairo_get_matrix(cr, &saved);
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
    // Drawing by code changes too often to be worth keeping as a picture.
    const Graphics* g = clip.graphicsIfAny();
    if (!(m_clipCaching && (!g || g->isEmpty()) && drawOwnArtCached(pass, clip, color, alpha)))
        drawOwnArt(pass, clip, color, alpha);
    drawPicture(pass, clip, color, alpha);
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
    cairo_t* cr = pass.cr;
    cairo_save(cr);
    cairo_set_source_surface(cr, tinted ? tinted : picture, 0, 0);
    cairo_pattern_t* source = cairo_get_source(cr);
    cairo_pattern_set_filter(source, smooth ? pass.filter() : CAIRO_FILTER_NEAREST);
    cairo_pattern_set_extend(source, CAIRO_EXTEND_PAD);
    cairo_rectangle(cr, 0, 0, b->width, b->height);
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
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
        if (p.surface)
            m_pictureBytes -= std::size_t(cairo_image_surface_get_stride(p.surface.get())) *
                              std::size_t(cairo_image_surface_get_height(p.surface.get()));
        p.surface.reset();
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
    if (!p.surface) {
        Rect local;
        for (std::size_t i : p.art) local = local.united(artBounds(art[i].shape));
        if (local.isEmpty()) {
            p.uncacheable = true;
            return false;
        }
        double xs[4] = {local.x, local.right(), local.x, local.right()};
        double ys[4] = {local.y, local.y, local.bottom(), local.bottom()};
        double l = 1e300, t = 1e300, r = -1e300, b = -1e300;
        for (int i = 0; i < 4; ++i) {
            cairo_matrix_transform_point(&ctm, &xs[i], &ys[i]);
            l = std::min(l, xs[i]);
            r = std::max(r, xs[i]);
            t = std::min(t, ys[i]);
            b = std::max(b, ys[i]);
        }
        l = std::floor(l) - 1;
        t = std::floor(t) - 1;
        const double w = std::ceil(r) + 1 - l, h = std::ceil(b) + 1 - t;
        if (!(w > 0 && h > 0) || w * h > MAX_PICTURE_PIXELS) {
            p.uncacheable = true;
            return false;
        }
        const std::size_t bytes = std::size_t(w) * std::size_t(h) * 4;
        if (m_pictureBytes + bytes > MAX_PICTURE_BYTES) return false;
        p.surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(w), int(h)));
        cairo_t* pc = cairo_create(p.surface.get());
        cairo_set_antialias(pc, antialias);
        cairo_matrix_t m = ctm;
        m.x0 -= l;
        m.y0 -= t;
        cairo_set_matrix(pc, &m);
        Pass sub{pc, pass.quality};
        drawOwnArt(sub, clip, color, alpha);
        cairo_destroy(pc);
        cairo_surface_flush(p.surface.get());
        p.dx = int(l - ix);
        p.dy = int(t - iy);
        m_pictureBytes += std::size_t(cairo_image_surface_get_stride(p.surface.get())) * std::size_t(h);
    }
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, p.surface.get(), ix + p.dx, iy + p.dy);
    cairo_paint(cr);
    cairo_restore(cr);
    return true;
}

void Painter::drawArt(Pass& pass, const ArtShape& shape, const ColorTransform& color, double alpha) {
    cairo_t* cr = pass.cr;
    if (const auto* r = std::get_if<RectArt>(&shape)) {
        if (r->width < 0 || r->height < 0) return;
        roundedRect(cr, *r);
        paintPath(cr, r->paint, color, alpha, true);
    } else if (const auto* e = std::get_if<EllipseArt>(&shape)) {
        if (e->rx <= 0 || e->ry <= 0) return;
        cairo_save(cr);
        cairo_translate(cr, e->cx, e->cy);
        cairo_scale(cr, e->rx, e->ry);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
        cairo_close_path(cr);
        cairo_restore(cr);  // the path stays; the outline is drawn unscaled
        paintPath(cr, e->paint, color, alpha, true);
    } else if (const auto* p = std::get_if<PolygonArt>(&shape)) {
        if (p->points.size() < 2) return;
        cairo_move_to(cr, p->points[0].x, p->points[0].y);
        for (std::size_t i = 1; i < p->points.size(); ++i) cairo_line_to(cr, p->points[i].x, p->points[i].y);
        cairo_close_path(cr);
        paintPath(cr, p->paint, color, alpha, true);
    } else if (const auto* path = std::get_if<PathArt>(&shape)) {
        // A line of zero length with round caps shows as a round dot (cairo draws the cap circle).
        pathOf(cr, path->commands);
        paintPath(cr, path->paint, color, alpha, path->roundCaps);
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
    cairo_set_source_surface(cr, tinted ? tinted : picture, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), pass.filter());
    cairo_rectangle(cr, 0, 0, n, n);
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, alpha);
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
    cairo_set_source_surface(cr, tinted ? tinted : picture, 0, 0);
    cairo_pattern_t* source = cairo_get_source(cr);
    cairo_pattern_set_filter(source, pass.filter());
    // Padding keeps the picture's edges sharp when it is scaled.
    cairo_pattern_set_extend(source, CAIRO_EXTEND_PAD);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, alpha);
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

} // namespace rt::render
