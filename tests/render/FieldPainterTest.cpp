#include "rt/render/FieldPainter.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace rt::render {
namespace {

constexpr std::string_view SARA = "سارة";  // four letters of two bytes

TextFieldStyle formStyle() {
    TextFieldStyle s;
    s.font = "Comic Sans MS";  // not installed: drawn in its stand-in
    s.size = 34;
    s.color = Color::rgb(0xFFAA4C);
    s.align = TextFieldStyle::Align::Center;
    return s;
}

TEST(FieldPainter, LineMetricsComeFromTheFontAndGrowWithItsSize) {
    FieldPainter p;
    const LineMetrics small = p.measure("QQQ", "Comic Neue", 34), large = p.measure("QQQ", "Comic Neue", 68);
    EXPECT_GT(small.ascent, 34 * 0.6);
    EXPECT_GT(small.descent, 0);
    EXPECT_LT(small.ascent + small.descent, 34 * 1.6);
    EXPECT_NEAR(large.ascent, 2 * small.ascent, 0.5);
    EXPECT_NEAR(large.descent, 2 * small.descent, 0.5);
}

TEST(FieldPainter, ArrowsMoveAsArabicIsShownRightToLeft) {
    FieldPainter p;
    const Rect view{0, 0, 400, 50};
    const TextFieldStyle style = formStyle();
    // The caret at the end of an Arabic name stands at its left: the right arrow goes back one letter.
    EXPECT_EQ(p.moveVisually(style, view, SARA, SARA.size(), true), SARA.size() - 2);
    EXPECT_EQ(p.moveVisually(style, view, SARA, SARA.size(), false), SARA.size()) << "already at the left edge";
    EXPECT_EQ(p.moveVisually(style, view, SARA, 0, false), 2u);
    EXPECT_EQ(p.moveVisually(style, view, "Sara", 0, true), 1u) << "Latin runs left to right";
    // A press at the right end of the shown Arabic name puts the caret before its first letter.
    const std::size_t right = p.offsetAt(style, view, SARA, 0, {399, 25});
    const std::size_t left = p.offsetAt(style, view, SARA, 0, {1, 25});
    EXPECT_EQ(right, 0u);
    EXPECT_EQ(left, SARA.size());
}

// The columns of an ARGB picture that hold the text's colour.
std::pair<int, int> inkColumns(cairo_surface_t* s) {
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    int first = w, last = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const auto px = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
            if ((px >> 24) > 200 && ((px >> 16) & 0xff) > 200 && ((px >> 8) & 0xff) > 120) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    return {first, last};
}

TEST(FieldPainter, TextIsDrawnCentredInItsViewportAtTheDevicesScaleAndClippedToIt) {
    FieldPainter p;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800, 100);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, 2, 2);  // a window twice the stage's size
    FieldLook look;
    look.text = std::string(SARA);
    double scroll = 0;
    p.draw(cr, formStyle(), {100, 0, 200, 50}, look, scroll);
    const auto [first, last] = inkColumns(surface);
    ASSERT_LE(first, last) << "nothing drawn";
    EXPECT_NEAR((first + last) / 2.0, 400, 6) << "centred on the viewport, in window pixels";

    // A long text is cut at the viewport's edges and scrolled to show the caret at its end.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_restore(cr);
    look.text = std::string(200, 'W');
    look.caret = look.anchor = look.text.size();
    look.focused = true;
    p.draw(cr, formStyle(), {100, 0, 200, 50}, look, scroll);
    const auto [from, to] = inkColumns(surface);
    EXPECT_GE(from, 200);
    EXPECT_LE(to, 600);
    EXPECT_GT(scroll, 0) << "scrolled towards the caret";
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

} // namespace
} // namespace rt::render
