/*
 * Shows and hit-tests editable text by building a new pango layout for each call and placing it
 * against the field's viewport. Drawing, pointer hits and caret moves all go through place, so
 * they agree on fonts, wrapping and alignment. Draw settles the scroll offset and hands it back to
 * the caller, who passes it to offsetAt so that a click lands on the text as it was drawn. Between
 * calls only the TextCache is kept. Pango's integer units are converted to stage units on the way
 * out and back again for hit tests.
 */
#include "rt/render/FieldPainter.hpp"

#include "TextCache.hpp"

#include <algorithm>
#include <cmath>

namespace rt::render {

namespace {

constexpr std::string_view FALLBACK_FONT = "Comic Neue";

// Pango counts in 1/1024 of a unit, so 1536 becomes 1.5.
double units(int pango) { return double(pango) / PANGO_SCALE; }

// The caller owns the layout returned; here a Placed takes it and unrefs it.
PangoLayout* makeLayout(TextCache& cache, const TextFieldStyle& style, double wrapWidth, std::string_view text) {
    PangoLayout* layout = pango_layout_new(cache.context());
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, cache.family(style.font, FALLBACK_FONT).c_str());
    // An absolute size is in the layout's own units, not in points, so no screen resolution
    // enters. The floor keeps a zero or negative size from reaching pango.
    pango_font_description_set_absolute_size(desc, std::max(style.size, 0.01) * PANGO_SCALE);
    pango_font_description_set_weight(desc, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(desc, style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    // The direction follows the first strong letter, so a name in Arabic runs right to left.
    pango_layout_set_auto_dir(layout, TRUE);
    if (style.multiline) {
        // The floor of one unit matters because pango reads a width of -1 as no wrapping at all.
        pango_layout_set_width(layout, int(std::max(wrapWidth, 1.0) * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_alignment(layout, style.align == TextFieldStyle::Align::Center  ? PANGO_ALIGN_CENTER
                                           : style.align == TextFieldStyle::Align::Right ? PANGO_ALIGN_RIGHT
                                                                                          : PANGO_ALIGN_LEFT);
    } else {
        // Line breaks in the text do not start new lines here. No width is set either, so the line
        // never wraps and place has to do the aligning.
        pango_layout_set_single_paragraph_mode(layout, TRUE);
    }
    // The length is passed because a string_view need not end in a null byte; pango keeps its own
    // copy.
    pango_layout_set_text(layout, text.data(), int(text.size()));
    return layout;
}

} // namespace

// A layout and where its logical corner stands in stage units.
struct FieldPainter::Placed {
    PangoLayout* layout = nullptr;
    double x = 0, y = 0, width = 0, height = 0;
    ~Placed() {
        if (layout) g_object_unref(layout);
    }
    Placed() = default;
    Placed(const Placed&) = delete;
    Placed& operator=(const Placed&) = delete;
    // The source gives up its pointer, so the layout is unreferenced once.
    Placed(Placed&& o) noexcept : layout(std::exchange(o.layout, nullptr)), x(o.x), y(o.y), width(o.width), height(o.height) {}

    // The layout's own coordinates of a stage point.
    int localX(double stageX) const { return int(std::lround((stageX - x) * PANGO_SCALE)); }
    int localY(double stageY) const { return int(std::lround((stageY - y) * PANGO_SCALE)); }
};

FieldPainter::FieldPainter() : m_text(std::make_unique<TextCache>()) {}
FieldPainter::~FieldPainter() = default;

LineMetrics FieldPainter::measure(std::string_view sample, const std::string& font, double size, bool bold, bool italic) {
    TextFieldStyle style;
    style.font = font;
    style.size = size;
    style.bold = bold;
    style.italic = italic;
    Placed p;
    p.layout = makeLayout(*m_text, style, 0, sample);
    PangoLayoutLine* line = pango_layout_get_line_readonly(p.layout, 0);
    if (!line) return {};
    PangoRectangle logical;
    // Logical extents follow the font rather than the ink of the letters. A y of -9216 with a
    // height of 12288 gives an ascent of 9 and a descent of 3.
    pango_layout_line_get_extents(line, nullptr, &logical);
    // Line extents are measured from the baseline: the ascent lies above it.
    return {units(-logical.y), units(logical.y + logical.height)};
}

FieldPainter::Placed FieldPainter::place(const TextFieldStyle& style, const Rect& viewport, std::string_view text,
                                         double scrollX) {
    Placed p;
    p.layout = makeLayout(*m_text, style, viewport.width, text);
    PangoRectangle logical;
    pango_layout_get_extents(p.layout, nullptr, &logical);
    p.width = units(logical.width);
    p.height = units(logical.height);
    if (style.multiline) {
        // Pango has already aligned the lines within the wrap width, so the layout's origin is the
        // viewport's corner and scrollX is not used.
        p.x = viewport.x;
        p.y = viewport.y;
        return p;
    }
    // A text that fits stands where its alignment puts it; a longer one scrolls.
    double x = viewport.x;
    // In a viewport 100 wide, a text 60 wide moves 20 to the right when centred and 40 when
    // right-aligned. One 150 wide ignores the alignment and starts scrollX left of the edge.
    if (p.width <= viewport.width) {
        if (style.align == TextFieldStyle::Align::Center) x += (viewport.width - p.width) / 2;
        else if (style.align == TextFieldStyle::Align::Right) x += viewport.width - p.width;
    } else {
        x -= scrollX;
    }
    // Pango draws from the layout's origin, so the offset of the logical box is taken out to put
    // the box itself at x.
    p.x = x - units(logical.x);
    p.y = viewport.y + (viewport.height - p.height) / 2 - units(logical.y);
    return p;
}

void FieldPainter::draw(cairo_t* cr, const TextFieldStyle& style, const Rect& viewport, const FieldLook& look,
                        double& scrollX) {
    if (viewport.width <= 0 || viewport.height <= 0) return;
    // Offsets past the end are pulled back to it; otherwise the insert below would throw.
    const std::size_t caret = std::min(look.caret, look.text.size());
    const std::size_t anchor = std::min(look.anchor, look.text.size());
    std::string shown = look.text;
    // With "ab", the caret at 1 and "xy" being composed, "axyb" is shown and the caret stands at
    // 3, after the composition.
    shown.insert(caret, look.composition);
    const std::size_t shownCaret = caret + look.composition.size();

    // Keep the caret in view: first where the text would stand now, then scrolled as needed.
    {
        Placed probe = place(style, viewport, shown, 0);
        if (style.multiline || probe.width <= viewport.width) {
            scrollX = 0;
        } else {
            PangoRectangle strong;
            pango_layout_get_cursor_pos(probe.layout, int(shownCaret), &strong, nullptr);
            const double caretX = units(strong.x);
            // At most a quarter of the viewport, which keeps the lower bound of the next clamp
            // below its upper one, as std::clamp requires.
            const double margin = std::min(style.size * 0.5, viewport.width / 4);
            // With a viewport of 100, a margin of 10 and the caret at 150, a scroll of 0 becomes
            // 60 and the caret shows at 90.
            scrollX = std::clamp(scrollX, caretX + margin - viewport.width, caretX - margin);
            // The text's ends win over the margin: a text 155 wide scrolls at most 55, so no gap
            // opens after it.
            scrollX = std::clamp(scrollX, 0.0, probe.width - viewport.width);
        }
    }
    Placed p = place(style, viewport, shown, scrollX);

    cairo_save(cr);
    cairo_rectangle(cr, viewport.x, viewport.y, viewport.width, viewport.height);
    cairo_clip(cr);

    // Caret and anchor are offsets into the text without the composition, so they would mark the
    // wrong bytes of the shown text while one is present.
    if (look.focused && caret != anchor && look.composition.empty()) {
        const int from = int(std::min(caret, anchor)), to = int(std::max(caret, anchor));
        cairo_set_source_rgba(cr, 0.26, 0.52, 0.96, 0.35);
        PangoLayoutIter* it = pango_layout_get_iter(p.layout);
        do {
            PangoLayoutLine* line = pango_layout_iter_get_line_readonly(it);
            PangoRectangle lineRect;
            pango_layout_iter_get_line_extents(it, nullptr, &lineRect);
            int* ranges = nullptr;
            int count = 0;
            // One stretch of bytes can appear as several separate stretches on a line of mixed
            // direction, so pango returns pairs of left and right edges in an array that must be
            // freed here.
            pango_layout_line_get_x_ranges(line, from, to, &ranges, &count);
            for (int r = 0; r < count; ++r)
                cairo_rectangle(cr, p.x + units(ranges[2 * r]), p.y + units(lineRect.y),
                                units(ranges[2 * r + 1] - ranges[2 * r]), units(lineRect.height));
            g_free(ranges);
        } while (pango_layout_iter_next_line(it));
        pango_layout_iter_free(it);
        // All the rectangles are filled at once, before the text, so the highlight lies behind the
        // letters.
        cairo_fill(cr);
    }

    if (!look.composition.empty()) {
        PangoAttrList* attrs = pango_attr_list_new();
        PangoAttribute* underline = pango_attr_underline_new(PANGO_UNDERLINE_SINGLE);
        underline->start_index = guint(caret);
        underline->end_index = guint(shownCaret);
        // The list takes over the attribute and the layout holds its own reference to the list, so
        // only the list is unreferenced here.
        pango_attr_list_insert(attrs, underline);
        pango_layout_set_attributes(p.layout, attrs);
        pango_attr_list_unref(attrs);
    }
    cairo_set_source_rgba(cr, style.color.r / 255.0, style.color.g / 255.0, style.color.b / 255.0, style.color.a);
    cairo_move_to(cr, p.x, p.y);
    pango_cairo_show_layout(cr, p.layout);
    // Drops the point set for the text, so the caret's rectangle begins a fresh path.
    cairo_new_path(cr);

    if (look.focused && look.caretShown) {
        PangoRectangle strong;
        pango_layout_get_cursor_pos(p.layout, int(shownCaret), &strong, nullptr);
        // Never thinner than one stage unit: size 12 gives 1, size 50 gives 3.
        const double w = std::max(1.0, style.size * 0.06);
        cairo_rectangle(cr, p.x + units(strong.x) - w / 2, p.y + units(strong.y), w, units(strong.height));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// The viewport, style and scrollX must be those of the last draw for the result to match the
// screen. A point outside the text gives the closest place in it.
std::size_t FieldPainter::offsetAt(const TextFieldStyle& style, const Rect& viewport, std::string_view text,
                                   double scrollX, Point stagePoint) {
    Placed p = place(style, viewport, text, scrollX);
    int index = 0, trailing = 0;
    pango_layout_xy_to_index(p.layout, p.localX(stagePoint.x), p.localY(stagePoint.y), &index, &trailing);
    const char* start = text.data() + index;
    // Trailing counts characters, not bytes: index 4 with trailing 1 on a two-byte Arabic letter
    // gives offset 6.
    const char* at = g_utf8_offset_to_pointer(start, trailing);
    return std::min(text.size(), std::size_t(at - text.data()));
}

std::size_t FieldPainter::moveVisually(const TextFieldStyle& style, const Rect& viewport, std::string_view text,
                                       std::size_t caret, bool right) {
    if (text.empty()) return 0;
    // Scrolling does not affect the order of caret places, so 0 will do; the viewport's width
    // still decides where multiline text wraps.
    Placed p = place(style, viewport, text, 0);
    int index = 0, trailing = 0;
    pango_layout_move_cursor_visually(p.layout, TRUE, int(std::min(caret, text.size())), 0, right ? 1 : -1, &index,
                                      &trailing);
    // Pango reports -1 for a move off the start and G_MAXINT for one off the end; neither can be
    // used as an index.
    if (index < 0 || index == G_MAXINT) return caret;
    const char* at = g_utf8_offset_to_pointer(text.data() + index, trailing);
    return std::min(text.size(), std::size_t(at - text.data()));
}

} // namespace rt::render
