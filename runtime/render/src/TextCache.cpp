/*
 * Shapes text with Pango and keeps the results, so that repeated drawing skips the costly work.
 * Layouts sit in one cache, counted by number; glyph pictures and their outlines share a second
 * one, counted by bytes. glyphOutline builds on glyph, glyph on layout, and layout asks family for
 * an installed font; each looks up its key first and adds the result on a miss. The caches release
 * what they hold through the callbacks set in the constructor, so callers only borrow the returned
 * pointers.
 */
#include "TextCache.hpp"

#include "rt/Debug.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <vector>

namespace rt::render {

namespace {

// Enough for every run of a screen many times over.
constexpr std::size_t MAX_LAYOUTS = 2048;
// Glyph pictures are shaped at this size and scaled to the box.
constexpr double GLYPH_REFERENCE_SIZE = 100;

// The cost of a picture in the glyph cache; a null entry costs 0. With a stride of 512 and 128
// rows it is 65536.
std::size_t pictureBytes(cairo_surface_t* surface) {
    return surface ? std::size_t(cairo_image_surface_get_stride(surface)) * std::size_t(cairo_image_surface_get_height(surface)) : 0;
}

std::string lower(std::string_view s) {
    std::string out(s);
    // The lambda takes unsigned char because tolower is undefined for negative values, which bytes
    // above 127 would give as plain char.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

} // namespace

TextCache::TextCache(std::size_t glyphBytes)
    : m_layouts(MAX_LAYOUTS, [](PangoLayout*& layout) { g_object_unref(layout); }),
      m_glyphs(glyphBytes, [](cairo_surface_t*& surface) {
          // Blank glyphs are cached as null, so the callback has to accept it.
          if (surface) cairo_surface_destroy(surface);
      }) {
    PangoFontMap* map = pango_cairo_font_map_get_default();
    m_context = pango_font_map_create_context(map);
    // Unhinted metrics and unrounded positions keep a layout's size the same at every scale.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(m_context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(m_context, FALSE);

    PangoFontFamily** families = nullptr;
    int n = 0;
    pango_font_map_list_families(map, &families, &n);
    for (int i = 0; i < n; ++i) m_installed.insert(lower(pango_font_family_get_name(families[i])));
    // Only the array is ours to free; the families belong to the font map.
    g_free(families);
    // Generic names are accepted as installed, so that family passes them on to Pango instead of
    // replacing them.
    for (const char* generic : {"sans", "sans-serif", "serif", "monospace", "cursive", "fantasy", "system-ui"})
        m_installed.insert(generic);
}

TextCache::~TextCache() {
    clear();
    g_object_unref(m_context);
}

void TextCache::clear() {
    m_layouts.clear();
    m_glyphs.clear();
}

// The choice is made on the first request for a name and then kept, so the message appears once
// per name. clear() leaves these choices in place.
const std::string& TextCache::family(const std::string& font, std::string_view fallback) {
    if (auto it = m_families.find(font); it != m_families.end()) return it->second;
    std::string used = font;
    if (!m_installed.count(lower(font))) {
        used = m_installed.count(lower(fallback)) ? std::string(fallback) : std::string("sans-serif");
        diag("render: font '" + font + "' is not installed; drawing with '" + used + "'");
    }
    return m_families.emplace(font, std::move(used)).first->second;
}

PangoLayout* TextCache::layout(const std::string& text, const std::string& font, double size, bool bold,
                               std::string_view fallback) {
    std::string key;
    key.reserve(font.size() + text.size() + 24);
    // The size is written with six decimals: font "Sans", size 12 and bold give "Sans", a
    // separator, "12.000000b", a separator and then the text. The separators keep neighbouring
    // fields from running together.
    key.append(font).append(1, '\x1f').append(std::to_string(size)).append(bold ? "b" : "r").append(1, '\x1f');
    key.append(text);
    if (PangoLayout** kept = m_layouts.find(key)) return *kept;

    PangoLayout* layout = pango_layout_new(m_context);
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, family(font, fallback).c_str());
    // Pango counts in 1/1024 units, so size 12 becomes 12288. The floor of 0.01 keeps zero and
    // negative sizes out.
    pango_font_description_set_absolute_size(desc, std::max(size, 0.01) * PANGO_SCALE);
    pango_font_description_set_weight(desc, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout, desc);
    // The layout has taken its own copy of the description.
    pango_font_description_free(desc);
    // The base direction follows the first strong letter: Arabic runs right to left.
    pango_layout_set_auto_dir(layout, TRUE);
    // Line breaks in the text do not start a new paragraph, so it stays one run.
    pango_layout_set_single_paragraph_mode(layout, TRUE);
    pango_layout_set_text(layout, text.c_str(), int(text.size()));
    return m_layouts.add(std::move(key), layout, 1);
}

// Returns an n by n picture with the glyph's ink centred in it, or null if the glyph has no ink.
// Null is cached as well, so a blank glyph is shaped only once.
cairo_surface_t* TextCache::glyph(const GlyphArt& g, int n) {
    std::string key = g.font;
    key.append(1, '\x1f').append(std::to_string(n)).append(1, '\x1f').append(g.glyph);
    if (cairo_surface_t** kept = m_glyphs.find(key)) return *kept;

    PangoLayout* layout = this->layout(g.glyph, g.font, GLYPH_REFERENCE_SIZE, false, "Noto Color Emoji");
    PangoRectangle ink, logical;
    pango_layout_get_extents(layout, &ink, &logical);
    cairo_surface_t* surface = nullptr;
    if (ink.width > 0 && ink.height > 0) {
        const double iw = double(ink.width) / PANGO_SCALE, ih = double(ink.height) / PANGO_SCALE;
        const double ix = double(ink.x) / PANGO_SCALE, iy = double(ink.y) / PANGO_SCALE;
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, n, n);
        cairo_t* cr = cairo_create(surface);
        // The longer side of the ink fills the box and the proportions stay: ink of 80 by 50 with
        // n = 40 gives a scale of 0.5 and a drawing of 40 by 25.
        const double s = n / std::max(iw, ih);
        // Cairo applies the last transform to the drawing first: the ink's centre moves to the
        // origin, is scaled there, and then moves to the middle of the box.
        cairo_translate(cr, n / 2.0, n / 2.0);
        cairo_scale(cr, s, s);
        cairo_translate(cr, -(ix + iw / 2), -(iy + ih / 2));
        cairo_set_source_rgb(cr, 0, 0, 0);  // a glyph without colours of its own is black
        pango_cairo_show_layout(cr, layout);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
    }
    return m_glyphs.add(std::move(key), surface, pictureBytes(surface));
}

} // namespace rt::render

namespace rt::render {

namespace {

// Straight colour channels of a premultiplied ARGB pixel.
struct Straight {
    int r = 0, g = 0, b = 0, a = 0;
};

Straight straight(std::uint32_t p) {
    const int a = int(p >> 24);
    // A clear pixel has no colour to recover, and its alpha would be a zero divisor.
    if (a == 0) return {};
    // Undoes the multiplication by alpha, rounding down: a stored 64 at alpha 128 gives 127.
    auto un = [a](std::uint32_t v) { return int(v * 255 / std::uint32_t(a)); };
    return {un((p >> 16) & 0xff), un((p >> 8) & 0xff), un(p & 0xff), a};
}

// Neighbouring colours that differ by more than this (summed over red, green and blue, 0..765)
// count as the border of two colour areas; smooth shading stays below it.
constexpr int COLOUR_EDGE = 90;
// From this alpha on a pixel counts as inside the shape.
constexpr int OPAQUE_HALF = 128;

} // namespace

// Returns a picture with black lines along the glyph's silhouette and inner colour borders, clear
// elsewhere, or null for a blank glyph.
cairo_surface_t* TextCache::glyphOutline(const GlyphArt& g, int n, double linePx) {
    const double width = std::clamp(linePx, 1.0, 64.0);
    std::string key = "outline";
    // The width enters the key in quarter pixels, so 2.0 and 2.1 both give 8 and share a picture.
    // The leading word keeps outlines apart from plain glyphs in the same cache.
    key.append(1, '\x1f').append(std::to_string(std::lround(width * 4))).append(1, '\x1f').append(g.font);
    key.append(1, '\x1f').append(std::to_string(n)).append(1, '\x1f').append(g.glyph);
    if (cairo_surface_t** kept = m_glyphs.find(key)) return *kept;
    cairo_surface_t* src = glyph(g, n);
    if (!src) return m_glyphs.add(std::move(key), nullptr, 0);
    // Cairo must finish pending drawing before the pixels are read directly.
    cairo_surface_flush(src);
    const int stride = cairo_image_surface_get_stride(src);
    const unsigned char* data = cairo_image_surface_get_data(src);
    std::vector<Straight> px(std::size_t(n) * std::size_t(n));
    for (int y = 0; y < n; ++y) {
        // Rows are found by the stride, which Cairo chooses and which may exceed n * 4.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
        for (int x = 0; x < n; ++x) px[std::size_t(y) * n + x] = straight(row[x]);
    }
    // A pixel lies on an edge where the shape ends (its neighbour is clear) or where its colour
    // changes sharply to the neighbour's.
    std::vector<std::uint8_t> edge(px.size(), 0);
    // Marks one pixel of a pair: the inside one at the silhouette, the first one at a colour
    // border. Two outside pixels mark nothing, whatever their colours.
    auto compare = [&](std::size_t i, std::size_t j) {
        const Straight &p = px[i], &q = px[j];
        const bool pin = p.a >= OPAQUE_HALF, qin = q.a >= OPAQUE_HALF;
        if (pin != qin) {
            edge[pin ? i : j] = 1;
        } else if (pin && std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > COLOUR_EDGE) {
            // For example (200, 40, 40) beside (200, 100, 80) differs by 100, which is over the
            // limit of 90.
            edge[i] = 1;
        }
    };
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const std::size_t i = std::size_t(y) * n + x;
            // Looking only right and down visits each adjoining pair once.
            if (x + 1 < n) compare(i, i + 1);
            if (y + 1 < n) compare(i, i + n);
        }
    // Each edge pixel stamps a round pen of the line's width; the pen's rim is anti-aliased.
    const double radius = width / 2;
    // The extra half pixel makes room for the soft rim. A width of 3 gives radius 1.5 and reach 2.
    const int reach = int(std::ceil(radius + 0.5));
    std::vector<std::uint8_t> cover(px.size(), 0);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            if (!edge[std::size_t(y) * n + x]) continue;
            for (int dy = -reach; dy <= reach; ++dy) {
                const int yy = y + dy;
                if (yy < 0 || yy >= n) continue;
                for (int dx = -reach; dx <= reach; ++dx) {
                    const int xx = x + dx;
                    if (xx < 0 || xx >= n) continue;
                    // With radius 1.5, a pixel at distance 1 is fully covered, one at (1, 1) gets
                    // about 0.59 and one at distance 2 gets 0.
                    const double c = std::clamp(radius + 0.5 - std::hypot(dx, dy), 0.0, 1.0);
                    std::uint8_t& v = cover[std::size_t(yy) * n + xx];
                    // Taking the maximum keeps a later stamp's faint rim from weakening a pixel
                    // already covered, and makes the order of stamps irrelevant.
                    v = std::max(v, std::uint8_t(std::lround(c * 255)));
                }
            }
        }
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, n, n);
    const int os = cairo_image_surface_get_stride(out);
    unsigned char* od = cairo_image_surface_get_data(out);
    for (int y = 0; y < n; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(od + std::ptrdiff_t(y) * os);
        // Coverage becomes alpha; zero colour channels are valid premultiplied black at any alpha.
        for (int x = 0; x < n; ++x) row[x] = std::uint32_t(cover[std::size_t(y) * n + x]) << 24;  // black
    }
    // Tells Cairo that the pixels were changed behind its back.
    cairo_surface_mark_dirty(out);
    return m_glyphs.add(std::move(key), out, pictureBytes(out));
}

} // namespace rt::render
