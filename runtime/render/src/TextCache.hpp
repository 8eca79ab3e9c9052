#pragma once

#include "LruCache.hpp"

#include "rt/Symbol.hpp"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace rt::render {

/// Pango layouts and glyph pictures, made once and kept while they are in use: past a count of
/// layouts or a budget of picture bytes, those used longest ago go first. Layouts are shaped
/// without hinting, so one layout draws correctly through any transform.
class TextCache {
public:
    /// The bytes of glyph pictures kept at most.
    static constexpr std::size_t GLYPH_BYTES = std::size_t(24) << 20;

    explicit TextCache(std::size_t glyphBytes = GLYPH_BYTES);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// The run shaped in the font (or, when it is not installed, the fallback), size in units.
    PangoLayout* layout(const std::string& text, const std::string& font, double size, bool bold,
                        std::string_view fallback);
    /// The glyph's ink fitted into n x n pixels and centred; nullptr when it draws nothing.
    cairo_surface_t* glyph(const GlyphArt& glyph, int n);
    /// The edges of that picture, where its shape ends and where its colours change sharply, as
    /// black lines about linePx pixels wide; nullptr when it draws nothing.
    cairo_surface_t* glyphOutline(const GlyphArt& glyph, int n, double linePx);
    void clear();
    /// The bytes of the glyph pictures kept now.
    std::size_t glyphBytes() const { return m_glyphs.cost(); }
    /// The font family that draws `font`: itself when installed, else the fallback (one
    /// diagnostics line per font), else sans-serif.
    const std::string& family(const std::string& font, std::string_view fallback);
    /// The unhinted context the layouts are made in, for layouts that are not kept.
    PangoContext* context() const { return m_context; }

private:

    PangoContext* m_context = nullptr;
    std::unordered_set<std::string> m_installed;  // lower-case family names
    std::unordered_map<std::string, std::string> m_families;
    LruCache<PangoLayout*> m_layouts;
    LruCache<cairo_surface_t*> m_glyphs;  // nullptr: the glyph draws nothing
};

} // namespace rt::render
