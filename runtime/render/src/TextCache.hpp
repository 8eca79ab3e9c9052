#pragma once

#include "rt/Symbol.hpp"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace rt::render {

/// Pango layouts and glyph pictures, made once and kept. Layouts are shaped without hinting, so one
/// layout draws correctly through any transform.
class TextCache {
public:
    TextCache();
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
    /// The font family that draws `font`: itself when installed, else the fallback (one
    /// diagnostics line per font), else sans-serif.
    const std::string& family(const std::string& font, std::string_view fallback);
    /// The unhinted context the layouts are made in, for layouts that are not kept.
    PangoContext* context() const { return m_context; }

private:

    PangoContext* m_context = nullptr;
    std::unordered_set<std::string> m_installed;  // lower-case family names
    std::unordered_map<std::string, std::string> m_families;
    std::unordered_map<std::string, PangoLayout*> m_layouts;
    std::unordered_map<std::string, cairo_surface_t*> m_glyphs;
    std::size_t m_glyphBytes = 0;
};

} // namespace rt::render
