/*
 * Draws small scenes into cairo surfaces and judges them by their pixels: where the ink lies, what
 * colour a point has, how far two pictures differ. A typical test defines symbols, makes a clip
 * from one, changes it and draws it through the fixture's painter, while single shapes are drawn
 * without a clip. The painter remembers things between draws, such as clip pictures, files already
 * read and the last window frame, so several tests draw the same scene two or three times and
 * depend on that order. The last tests set the painter's result beside the same picture made with
 * plain cairo calls.
 */
#include "RenderSupport.hpp"

#include "rt/BitmapClip.hpp"
#include "rt/Graphics.hpp"
#include "rt/render/Png.hpp"

#include <cmath>
#include <fstream>
#include <tuple>

namespace rt::test {
namespace {

constexpr Color RED{220, 0, 0, 1};
constexpr Color BLUE{0, 0, 220, 1};

RectArt rect(double x, double y, double w, double h, Color fill) {
    RectArt r{x, y, w, h, 0, {}};
    r.paint.fill = fill;
    return r;
}

// Compares red, green and blue separately and leaves alpha out, so two colours that differ only in
// alpha count as near. The tolerance is inclusive, and 0 asks for equal channels.
bool near(Color a, Color b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class PainterTest : public RenderTest {};

TEST_F(PainterTest, ChildTransformsPlaceScaleAndRotateTheArt) {
    symbol("Bar").addArt({rect(0, 0, 40, 10, RED)});
    auto& parent = symbol("Holder");
    parent.place("bar", "Bar", 1, 1, 0, 50, 20);
    auto holder = make("Holder");
    holder->setPosition(10, 10);
    Clip* bar = holder->childByName("bar");
    ASSERT_NE(bar, nullptr);

    // Moved by parent and child: x 60..100, y 30..40.
    Rect ink = draw(*holder, 200, 200).extent(isNotWhite);
    EXPECT_NEAR(ink.x, 60, 1);
    EXPECT_NEAR(ink.y, 30, 1);
    EXPECT_NEAR(ink.width, 40, 1);
    EXPECT_NEAR(ink.height, 10, 1);

    // A quarter turn clockwise about the child's origin, doubled: x 40..60, y 30..110.
    bar->setRotation(90);
    bar->setScaleX(2);
    bar->setScaleY(2);
    // The bar's origin stays at (60, 30). The turn and the doubling send a point (x, y) of the bar
    // to (60 - 2y, 30 + 2x), so the 40-unit length runs 80 down the page and the 10-unit thickness
    // runs 20 to the left, ending at x 40.
    ink = draw(*holder, 200, 200).extent(isNotWhite);
    EXPECT_NEAR(ink.x, 40, 1);
    EXPECT_NEAR(ink.y, 30, 1);
    EXPECT_NEAR(ink.width, 20, 1);
    EXPECT_NEAR(ink.height, 80, 1);
}

TEST_F(PainterTest, GradientFillRunsSmoothlyAlongItsLineAndTakesTheTint) {
    RectArt sky{0, 0, 20, 200, 0, {}};
    sky.paint.gradient = LinearGradient{{0, 0}, {0, 200}, {{0, Color::rgb(0x0000ff)}, {1, Color::rgb(0xff0000)}}};
    sky.paint.fill = Color::rgb(0x0000ff);
    symbol("Sky").addArt({sky});
    auto clip = make("Sky");
    Image img = draw(*clip, 20, 200);
    EXPECT_TRUE(near(img.at(10, 1), Color::rgb(0x0000ff)));
    // Row 100 lies halfway down the 200-unit gradient line, where blue and red are mixed in equal
    // parts: 255 / 2 gives about 128 of red and 127 of blue.
    EXPECT_TRUE(near(img.at(10, 100), Color{128, 0, 127, 1}));
    EXPECT_TRUE(near(img.at(10, 198), Color::rgb(0xff0000)));
    // No band: from one row to the next the colour moves by at most two steps.
    for (int y = 1; y < 200; ++y) {
        // The ramp spreads 255 levels over 200 rows, about 1.3 per row, so after rounding
        // neighbouring rows are one or two levels apart. A larger step would show as a band.
        EXPECT_LE(std::abs(img.at(10, y).r - img.at(10, y - 1).r), 2) << "row " << y;
        EXPECT_LE(std::abs(img.at(10, y).b - img.at(10, y - 1).b), 2) << "row " << y;
    }

    ColorTransform tint;
    // With all three multipliers at zero the original colour no longer counts, and the offset
    // alone gives (0, 200, 0). Both ends of the gradient must therefore turn into the same green,
    // although they started as blue and red.
    tint.redMultiplier = tint.greenMultiplier = tint.blueMultiplier = 0;
    tint.greenOffset = 200;
    clip->setColorTransform(tint);
    img = draw(*clip, 20, 200);
    EXPECT_TRUE(near(img.at(10, 1), Color{0, 200, 0, 1})) << "a colour transform reaches every stop";
    EXPECT_TRUE(near(img.at(10, 198), Color{0, 200, 0, 1}));
}

TEST_F(PainterTest, GroupAlphaBlendsOverlappingChildrenAsOnePicture) {
    symbol("Red").addArt({rect(0, 0, 60, 60, RED)});
    auto& pair = symbol("Pair");
    pair.place("a", "Red", 1, 1, 0, 0, 0);
    pair.place("b", "Red", 1, 1, 1, 30, 0);
    auto clip = make("Pair");
    clip->setAlpha(0.5);
    const Image img = draw(*clip, 100, 100);
    // The first square covers x 0..60 and the second x 30..90, so x 10 lies in one and x 45 in
    // both. Red at half alpha over white gives (220 + 255) / 2 = 238 and 255 / 2 = 128. Blending
    // each child by itself would halve green again in the overlap, to about 64, so the alpha has
    // to be applied to the finished group.
    const Color alone = img.at(10, 30), overlap = img.at(45, 30);
    EXPECT_TRUE(near(alone, Color{238, 128, 128, 1}, 4)) << int(alone.r) << "," << int(alone.g);
    EXPECT_TRUE(near(alone, overlap, 2)) << "the overlap was blended twice: " << int(overlap.g);
}

TEST_F(PainterTest, InvisibleTransparentAndOffFrameArtIsNotDrawn) {
    auto& s = symbol("Frames", 3);
    // Red stands at x 0 and is limited to frames 2 to 3, while blue stands at x 30. The left edge
    // of the ink therefore tells the frames apart: near 30 when red is absent, near 0 when it is
    // drawn.
    s.addArt({rect(0, 0, 20, 20, RED), 2, 3});
    s.addArt({rect(30, 0, 20, 20, BLUE)});
    auto clip = make("Frames");
    EXPECT_TRUE(draw(*clip, 60, 30).extent(isNotWhite).x >= 29) << "art of frames 2..3 shown on frame 1";
    clip->gotoAndStop(2);
    EXPECT_NEAR(draw(*clip, 60, 30).extent(isNotWhite).x, 0, 1);

    clip->setVisible(false);
    EXPECT_EQ(draw(*clip, 60, 30).count(isNotWhite), 0);
    // The clip is shown again first, so that the empty picture that follows can only come from the
    // alpha of 0.
    clip->setVisible(true);
    clip->setAlpha(0);
    EXPECT_EQ(draw(*clip, 60, 30).count(isNotWhite), 0);
}

TEST_F(PainterTest, ColourTransformsReachShapesTextGlyphsAndChildren) {
    symbol("Inner").addArt({rect(0, 0, 20, 20, Color{255, 255, 255, 1})});
    auto& outer = symbol("Outer");
    outer.addArt({rect(0, 0, 20, 20, Color{255, 255, 255, 1})});
    GlyphArt glyph;
    glyph.glyph = "⚪";
    glyph.cx = 70;
    glyph.cy = 10;
    glyph.size = 20;
    outer.addArt({glyph});
    outer.place("inner", "Inner", 1, 1, 0, 30, 0);
    auto clip = make("Outer");
    // A full tint to pure green on the parent reaches its own art, its glyph and its child.
    ColorTransform tint;
    tint.redMultiplier = tint.greenMultiplier = tint.blueMultiplier = 0;
    tint.greenOffset = 200;
    clip->setColorTransform(tint);
    const Image img = draw(*clip, 100, 30);
    EXPECT_TRUE(near(img.at(10, 10), Color{0, 200, 0, 1})) << "own art";
    EXPECT_TRUE(near(img.at(40, 10), Color{0, 200, 0, 1})) << "child";
    // The glyph is centred on (70, 10) with size 20, so its box is exactly the searched area. Own
    // art ends at x 20 and the child at x 50, so neither can supply the green found here.
    const Rect glyphInk = img.extent([](Color c) { return c.g > 150 && c.r < 60; }, {60, 0, 20, 20});
    EXPECT_FALSE(glyphInk.isEmpty()) << "glyph not tinted";
}

TEST_F(PainterTest, ZeroLengthLineIsARoundDot) {
    auto clip = Clip::make();
    Graphics& g = clip->graphics();
    g.lineStyle(20, BLUE);
    // The line ends where it starts, so it has no length for the pen to follow. All of the ink
    // comes from the round ends, which form a disc 20 wide around (50, 50).
    g.moveTo(50, 50);
    g.lineTo(50, 50);
    const Image img = draw(*clip, 100, 100);
    const Rect ink = img.extent(isNotWhite);
    EXPECT_NEAR(ink.width, 20, 2);
    EXPECT_NEAR(ink.height, 20, 2);
    EXPECT_TRUE(near(img.at(50, 50), BLUE, 10));
    EXPECT_TRUE(near(img.at(43, 50), BLUE, 10));
    // A round dot leaves the corners of its square white; a square cap would fill them.
    EXPECT_FALSE(isNotWhite(img.at(42, 42))) << "the dot has square corners";
}

TEST_F(PainterTest, ArtKindsDrawTheirShapes) {
    // The corner arc is centred on (40, 40). The point (12, 12) is inside the plain rectangle but
    // almost 40 away from that centre, beyond the radius of 30, so it must stay white, while (50,
    // 12) lies on the straight part of the top edge.
    RectArt rounded = rect(10, 10, 80, 80, RED);
    rounded.radius = 30;
    // Centre (50, 50), radii 40 and 20. The top of the outline is at y 30, and a stroke of 4
    // covers y 28..32 there, so (50, 31) is inked. No fill is set, which leaves the centre white.
    EllipseArt ellipse{50, 50, 40, 20, {}};
    ellipse.paint.stroke = BLUE;
    ellipse.paint.strokeWidth = 4;
    PolygonArt triangle{{{10, 90}, {90, 90}, {50, 10}}, {}};
    triangle.paint.fill = RED;
    PathArt curve;
    // Halfway along, the quadratic curve is at y = 50 / 4 - 30 / 2 + 50 / 4 = 10 and x 50. That is
    // the inside point; the control point at y -30 is never reached.
    curve.commands = {{PathCommand::Op::Move, {{10, 50}}}, {PathCommand::Op::Quad, {{50, -30}, {90, 50}}}};
    curve.paint.stroke = BLUE;
    curve.paint.strokeWidth = 6;

    struct Case {
        const char* name;
        ArtShape shape;
        Point inside;
        Point outside;
    };
    const Case cases[] = {
        {"rounded rect", rounded, {50, 12}, {12, 12}},
        {"ellipse outline", ellipse, {50, 31}, {50, 50}},
        {"polygon", triangle, {50, 80}, {15, 20}},
        {"quadratic path", curve, {50, 10}, {50, 50}},
    };
    for (const auto& c : cases) {
        const Image img = drawShape(c.shape, 100, 100);
        EXPECT_TRUE(isNotWhite(img.at(int(c.inside.x), int(c.inside.y)))) << c.name << " missing inside";
        EXPECT_FALSE(isNotWhite(img.at(int(c.outside.x), int(c.outside.y)))) << c.name << " drawn outside";
    }
}

TEST_F(PainterTest, TextIsAlignedInItsBox) {
    struct Case {
        TextAlign align;
        TextVAlign valign;
        double expectLeft, expectTop;  // of the line, relative to the box
    };
    TextArt t;
    t.text = "Hi";
    t.font = "Comic Neue";
    t.x = 20;
    t.y = 10;
    t.width = 300;
    t.height = 120;
    // Measured once before an alignment is set, because the expected offsets are worked out from
    // the size of the line. The two assertions make sure that this is the width of the text and
    // not the 300-unit box, for which every horizontal offset would come out as 0.
    const Rect line = painter.textLine(t);
    ASSERT_GT(line.width, 10);
    ASSERT_LT(line.width, 100);
    const Case cases[] = {{TextAlign::Left, TextVAlign::Top, 0, 0},
                          {TextAlign::Center, TextVAlign::Middle, (300 - line.width) / 2, (120 - line.height) / 2},
                          {TextAlign::Right, TextVAlign::Bottom, 300 - line.width, 120 - line.height}};
    for (const auto& c : cases) {
        t.align = c.align;
        t.valign = c.valign;
        const Rect at = painter.textLine(t);
        EXPECT_NEAR(at.x - t.x, c.expectLeft, 0.01);
        EXPECT_NEAR(at.y - t.y, c.expectTop, 0.01);
        // Laying out and drawing are checked against each other: the ink has to fall where
        // textLine said the line would be. Two pixels are allowed on each side for soft edges and
        // strokes that reach a little past the line.
        const Rect ink = drawShape(t, 360, 150).extent(isInk);
        EXPECT_TRUE(ink.x >= at.x - 2 && ink.right() <= at.right() + 2) << "ink outside the laid-out line";
    }
}

TEST_F(PainterTest, JoinedArabicWordIsNarrowerThanItsLettersSetApart) {
    TextArt word;
    word.text = "بيت";
    word.size = 80;
    word.width = 400;
    word.height = 160;
    // Copied after size and box are set, so the two differ in their text alone and any difference
    // in width comes from the joining.
    TextArt apart = word;
    apart.text = "ب\u200Cي\u200Cت";  // zero-width non-joiners: each letter in its own form
    const double joinedWidth = painter.textLine(word).width, apartWidth = painter.textLine(apart).width;
    EXPECT_LT(joinedWidth, apartWidth * 0.85);

    // The width of the layout does not prove what reaches the surface, so the same comparison is
    // made on the ink that was drawn.
    const Rect joinedInk = drawShape(word, 400, 160).extent(isInk);
    const Rect apartInk = drawShape(apart, 400, 160).extent(isInk);
    ASSERT_FALSE(joinedInk.isEmpty());
    EXPECT_LT(joinedInk.width, apartInk.width * 0.85) << "the letters were not joined";
}

TEST_F(PainterTest, ArabicRunsFromRightToLeft) {
    // Alif then ba: alif, the tall stroke, must stand on the right.
    TextArt t;
    t.text = "اب";
    t.size = 100;
    t.width = 300;
    t.height = 200;
    const Image img = drawShape(t, 300, 200);
    const Rect ink = img.extent(isInk);
    ASSERT_FALSE(ink.isEmpty());
    // Only the tallest letter reaches the topmost five rows of ink. The left edge of what is found
    // there must lie right of the middle of the whole word.
    const Rect top = img.extent(isInk, {0, ink.y, 300, 5});
    EXPECT_GT(top.x, ink.x + ink.width / 2) << "the first letter stands on the left";
}

TEST_F(PainterTest, EmojiGlyphIsDrawnInColourCentredAndSizedToItsBox) {
    GlyphArt apple;
    apple.glyph = "🍎";
    apple.cx = 100;
    apple.cy = 80;
    apple.size = 120;
    EXPECT_GT(drawShape(apple, 200, 160).count(isColourful), 2000) << "the glyph has no colour";

    GlyphArt disc = apple;  // a round picture shows where the glyph's box is
    disc.glyph = "⚫";
    const Rect ink = drawShape(disc, 200, 160).extent(isNotWhite);
    // The smaller side must exceed 102 and the larger may be at most 121. Together they catch a
    // disc that is too small, one that spills out of its box of 120, and one squeezed along a
    // single axis.
    EXPECT_GT(std::min(ink.width, ink.height), 120 * 0.85);
    EXPECT_LE(std::max(ink.width, ink.height), 121);
    EXPECT_NEAR(ink.x + ink.width / 2, 100, 2);
    EXPECT_NEAR(ink.y + ink.height / 2, 80, 2);
}

TEST_F(PainterTest, GlyphPictureIsSharpWhenTheStageIsDrawnLarger) {
    GlyphArt g;
    g.glyph = "⚫";
    g.cx = 50;
    g.cy = 50;
    g.size = 60;
    symbol("Dot").addArt({g});
    auto clip = make("Dot");
    // Through a scale of 2 the picture is made at 120 pixels, not blown up from 60: its edge
    // goes from white to the disc's grey within two pixels, not four.
    const Image img = draw(*clip, 200, 200, 2);
    int ramp = 0;
    // At scale 2 the disc is centred on (100, 100) and about 120 wide, so row 100 cuts it through
    // the middle. Stopping at x 100 crosses only its left edge, near x 40; going on would count
    // the right edge too and double the number.
    for (int x = 0; x < 100; ++x) {
        const Color c = img.at(x, 100);
        if (c.r > 80 && c.r < 250) ++ramp;
    }
    EXPECT_LE(ramp, 2);
}

TEST_F(PainterTest, MissingFontFallsBackWithOneDiagnosticLine) {
    TextArt t;
    t.text = "بيت";
    t.font = "No Such Font Family";
    t.size = 60;
    t.width = 200;
    t.height = 100;
    const Image first = drawShape(t, 200, 100);
    // The second draw meets the same missing font again. The count below stays at one only if the
    // painter reports a family once and not at each draw.
    drawShape(t, 200, 100);
    EXPECT_GT(first.count(isInk), 100) << "nothing drawn with the fallback";
    EXPECT_EQ(diagnosticsContaining("No Such Font Family"), 1);
}

// Returns the worst single channel found in any pixel, leaving alpha out. The loop runs over the
// pixels of the first image and uses the same index in the second, so both must have the same
// size.
int largestDifference(const Image& a, const Image& b) {
    int worst = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        worst = std::max({worst, std::abs(a.pixels[i].r - b.pixels[i].r), std::abs(a.pixels[i].g - b.pixels[i].g),
                          std::abs(a.pixels[i].b - b.pixels[i].b)});
    return worst;
}

TEST_F(PainterTest, KeptClipPicturesMatchFreshDrawingThroughEveryChange) {
    auto& thing = symbol("Thing", 3);
    RectArt box = rect(-30, -20, 60, 40, RED);
    box.radius = 8;
    box.paint.stroke = BLUE;
    box.paint.strokeWidth = 3;
    thing.addArt({box, 1, 1});
    EllipseArt round{0, 0, 30, 20, {}};
    round.paint.fill = BLUE;
    thing.addArt({round, 2, 3});
    TextArt word;
    word.text = "بيت";
    word.size = 30;
    word.x = -40;
    word.y = 20;
    word.width = 80;
    word.height = 40;
    thing.addArt({word});
    GlyphArt glyph;
    glyph.glyph = "🍎";
    glyph.cx = 40;
    glyph.size = 30;
    thing.addArt({glyph});
    auto& scene = symbol("Scene");
    scene.place("thing", "Thing", 1, 1, 0, 80, 60);
    auto root = make("Scene");
    Clip* c = root->childByName("thing");
    ASSERT_NE(c, nullptr);

    // The reference is a second painter with clip caching off, so what it draws cannot come from a
    // kept picture. The fixture's painter, under test, keeps its pictures from one change to the
    // next.
    render::Painter fresh;
    fresh.setClipCaching(false);
    auto drawWith = [&](render::Painter& p) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 200, 140);
        cairo_t* cr = cairo_create(s);
        // A new RGB24 surface starts out black, so it is painted white before the clip is drawn
        // over it.
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        p.drawClip(cr, *root);
        cairo_destroy(cr);
        // The pixels are taken before the surface is destroyed, and the image is compared long
        // afterwards, so it has to hold a copy of its own.
        Image img = Image::of(s);
        cairo_surface_destroy(s);
        return img;
    };
    ColorTransform tint;
    tint.redMultiplier = 0.2;
    tint.blueOffset = 90;
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    // The changes add up: each one is applied to the clip as the previous one left it. Hiding
    // comes last, because nothing applied after it could be seen.
    const Change changes[] = {
        {"still", [] {}},
        {"next frame", [&] { c->gotoAndStop(2); }},
        {"moved by whole pixels", [&] { c->setPosition(c->x() + 7, c->y() - 3); }},
        {"moved by a fraction", [&] { c->setX(c->x() + 0.4); }},
        {"turned", [&] { c->setRotation(20); }},
        {"scaled", [&] { c->setScaleX(1.3); }},
        {"tinted", [&] { c->setColorTransform(tint); }},
        {"faded", [&] { c->setAlpha(0.5); }},
        {"hidden", [&] { c->setVisible(false); }},
    };
    for (const auto& change : changes) {
        change.apply();
        const Image expected = drawWith(fresh);
        ASSERT_GT(expected.pixels.size(), 0u);
        // One draw after a change is not enough. The first draw meets the new look, the second
        // alike draw is when a picture is kept, and the third can be painted from it. A stale or
        // badly placed picture would therefore show up in a later draw.
        for (int draw = 1; draw <= 3; ++draw)
            EXPECT_LE(largestDifference(drawWith(painter), expected), 2) << change.name << ", draw " << draw;
    }
}

// Kept clip pictures are bounded in bytes: making one more lets go of the one used longest ago,
// one at a time, and a picture of a clip that is gone leaves with it.
TEST_F(PainterTest, KeptPicturesStayInTheirBudgetLettingGoOfTheOneUsedLongestAgo) {
    symbol("Box").addArt({rect(0, 0, 40, 20, RED)});
    auto& scene = symbol("Scene");
    for (int i = 0; i < 4; ++i) scene.place(std::string(1, char('a' + i)), "Box", 1, 1, i, 10 + 60 * i, 10);
    auto root = make("Scene");
    Clip *a = root->childByName("a"), *b = root->childByName("b"), *c = root->childByName("c"), *d = root->childByName("d");
    auto drawShowing = [&](std::initializer_list<Clip*> shown) {
        // Sets all four clips each time, so a clip that is not listed is hidden and its picture is
        // not used in that draw. This is how the test decides which picture was used longest ago.
        for (Clip* clip : {a, b, c, d}) clip->setVisible(std::find(shown.begin(), shown.end(), clip) != shown.end());
        draw(*root, 300, 60);
    };
    // A picture is kept from the second alike draw on.
    drawShowing({a, b, c});
    drawShowing({a, b, c});
    ASSERT_TRUE(painter.keepsPictureOf(*a) && painter.keepsPictureOf(*b) && painter.keepsPictureOf(*c));
    // The clips show the same symbol at the same size, so the bytes of three pictures are a budget
    // in which a fourth fits only if one leaves.
    const std::size_t three = painter.pictureBytes();
    painter.setPictureBudget(three);
    drawShowing({a, d});  // a is used again; d is seen for the first time
    drawShowing({a, d});  // d is kept: b, used longest ago, makes room
    EXPECT_LE(painter.pictureBytes(), three);
    EXPECT_TRUE(painter.keepsPictureOf(*d)) << "a full budget refuses no picture";
    EXPECT_TRUE(painter.keepsPictureOf(*a)) << "the picture used last stays, though made first";
    EXPECT_FALSE(painter.keepsPictureOf(*b)) << "the picture used longest ago leaves";
    EXPECT_TRUE(painter.keepsPictureOf(*c)) << "only as many leave as the new one needs";
    // Lowering the budget lets go of pictures at once, the oldest first.
    painter.setPictureBudget(three / 3);
    EXPECT_LE(painter.pictureBytes(), three / 3);
    // The last draw used both a and d. d has the greater depth and is drawn after a, which makes
    // its picture the most recent, and a third of the former budget has room for just one.
    EXPECT_TRUE(painter.keepsPictureOf(*d));
}

TEST_F(PainterTest, PicturesOfRemovedClipsLeaveWithTheNextFrame) {
    symbol("Box").addArt({rect(0, 0, 40, 20, RED)});
    auto& scene = symbol("Scene");
    scene.place("a", "Box", 1, 1, 0, 100, 100);
    scene.place("b", "Box", 1, 1, 1, 200, 100);
    scene.place("mover", "Box", 1, 1, 2, 300, 300);
    rt.stage().setRoot(make("Scene"));
    // The stage now owns the root, and this is a plain pointer to it, good for as long as the
    // stage keeps that root.
    Clip* root = rt.stage().root();
    cairo_matrix_t toDevice;
    cairo_matrix_init_identity(&toDevice);
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 640, 480);
    // One frame as a window makes it: first ask which areas changed, then draw only those. The
    // order matters, since drawFrame needs the list. The target surface is kept between frames, so
    // what lies outside the areas is still there from earlier ones.
    auto windowFrame = [&] {
        const auto rects = painter.frameChanges(rt.stage(), toDevice, 640, 480);
        cairo_t* cr = cairo_create(target);
        painter.drawFrame(cr, rt.stage(), rects);
        cairo_destroy(cr);
    };
    // Pictures for a drawing of the stage (a snapshot), and for the window's frames once the
    // clips stay alike through a frame that changes.
    draw(*root, 640, 480);
    draw(*root, 640, 480);
    windowFrame();
    root->childByName("mover")->setX(310);
    windowFrame();
    const std::size_t before = painter.pictureBytes();
    ASSERT_TRUE(painter.keepsPictureOf(*root->childByName("a")) && painter.keepsPictureOf(*root->childByName("b")));
    // Taking the clips off the root is only the first of three steps. The stage must then advance
    // so that it lets go of them, and one more window frame gives the painter the occasion to drop
    // their pictures.
    for (const char* name : {"a", "b", "mover"}) root->removeChild(root->childByName(name));
    rt.stage().advanceFrames(1);  // the pass lets go of the clips taken off
    windowFrame();
    EXPECT_EQ(painter.pictureBytes(), 0u) << "of " << before << " bytes";
    cairo_surface_destroy(target);
}

class PngArtTest : public RenderTest {
protected:
    // The folder is needed as an argument for the base class, before this object's own part
    // exists. That works because dir() is static and uses no member.
    PngArtTest() : RenderTest(dir()) {}
    static std::filesystem::path dir() {
        static const auto d = [] {
            // The process id in the name keeps test programs that run at the same time from
            // sharing a folder.
            auto p = std::filesystem::temp_directory_path() / ("alifba-png-art-" + std::to_string(::getpid()));
            std::filesystem::create_directories(p / "images");
            return p;
        }();
        return d;
    }
    ~PngArtTest() override { std::filesystem::remove_all(dir()); }
};

TEST_F(PngArtTest, PngIsScaledIntoItsBoxAndReadOnce) {
    // writePng returns nothing on success and an error text on failure. The picture is only 4 x 2
    // and gets drawn at 40 x 20, so the filter has to spread every source pixel over ten in each
    // direction.
    ASSERT_EQ(render::writePng(Bitmap::filled(4, 2, BLUE), dir() / "images/blue.png"), std::nullopt);
    BitmapArt b{"images/blue.png", 10, 10, 40, 20};
    symbol("Pic").addArt({b});
    auto clip = make("Pic");
    Rect ink = draw(*clip, 100, 100).extent(isNotWhite);
    EXPECT_NEAR(ink.x, 10, 1);
    EXPECT_NEAR(ink.width, 40, 1);
    EXPECT_NEAR(ink.height, 20, 1);
    // The box starts at 10, so (11, 11) is right inside its corner. A filter that mixed in the
    // emptiness around the picture would make this pixel paler than the full blue.
    EXPECT_TRUE(near(draw(*clip, 100, 100).at(11, 11), BLUE)) << "edge faded by scaling";

    // With the file gone, a second reading could only fail. Ink in the next draw shows that the
    // painter uses what it read the first time.
    std::filesystem::remove(dir() / "images/blue.png");
    EXPECT_FALSE(draw(*clip, 100, 100).extent(isNotWhite).isEmpty()) << "the file was read again";
}

TEST_F(PngArtTest, UnreadablePngIsSkippedWithOneDiagnosticLine) {
    // The stream is a temporary that is closed at the end of this statement, so the text is on
    // disk before the drawing tries to read it.
    std::ofstream(dir() / "images/broken.png") << "not a png";
    auto& s = symbol("Broken");
    s.addArt({BitmapArt{"images/broken.png", 0, 0, 40, 40}});
    s.addArt({rect(50, 0, 10, 10, RED)});
    auto clip = make("Broken");
    const Image img = draw(*clip, 100, 50);
    // Drawn again only for the count at the end: a picture that failed once must not be reported
    // at every draw.
    draw(*clip, 100, 50);
    EXPECT_FALSE(isNotWhite(img.at(20, 20)));
    EXPECT_TRUE(isNotWhite(img.at(55, 5))) << "the art after the broken picture was dropped";
    EXPECT_EQ(diagnosticsContaining("images/broken.png"), 1);
}

TEST(Png, WritesAPictureAndReportsAFolderThatCannotBeWritten) {
    const auto dir = std::filesystem::temp_directory_path() / ("alifba-png-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Bitmap pic = Bitmap::filled(3, 2, Color{10, 20, 30, 1});
    // One channel of the last pixel is made different from the rest. Reading it back at (2, 1)
    // shows that rows, columns and the order of the channels all survive the trip through the
    // file.
    pic.pixel(2, 1)[0] = 250;
    ASSERT_EQ(render::writePng(pic, dir / "out.png"), std::nullopt);
    cairo_surface_t* s = cairo_image_surface_create_from_png((dir / "out.png").c_str());
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    const Image img = Image::of(s);
    cairo_surface_destroy(s);
    EXPECT_EQ(img.width, 3);
    // PNG is lossless and the colour is opaque, so the channels must come back exactly, hence the
    // tolerance of 0.
    EXPECT_TRUE(near(img.at(0, 0), Color{10, 20, 30, 1}, 0));
    EXPECT_EQ(img.at(2, 1).r, 250);

    // The folder is not created on the way, so writing fails, and the message has to name the
    // path. An empty bitmap is an error as well, and it must not leave a file behind.
    const auto error = render::writePng(pic, dir / "missing-folder/out.png");
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("missing-folder"), std::string::npos);
    EXPECT_TRUE(render::writePng(Bitmap{}, dir / "empty.png").has_value());
    EXPECT_FALSE(std::filesystem::exists(dir / "empty.png"));
    std::filesystem::remove_all(dir);
}

// Drop overlaps compare clip bounds; a letter tile's bounds are its letter's ink, not the layout
// box around it, so two tiles meet where their letters meet.
TEST_F(PainterTest, TextBoundsAreItsInkSoTilesMeetWhereTheirLettersMeet) {
    TextArt letter;
    letter.text = "ب";
    letter.size = 80;
    // The layout box runs from -100 to 100 and from -80 to 80, which puts its centre on the clip's
    // origin, the point the tiles are placed by.
    letter.x = -100;
    letter.y = -80;
    letter.width = 200;
    letter.height = 160;
    symbol("Tile").addArt({letter});
    auto& pair = symbol("Pair");
    pair.place("a", "Tile", 1, 1, 0, 150, 150);
    pair.place("b", "Tile", 1, 1, 1, 300, 150);
    auto clip = make("Pair");
    Clip* a = clip->childByName("a");
    Clip* b = clip->childByName("b");

    // Drawn on its own, the tile still stands at its place in the parent, so the pixels found can
    // be compared directly with bounds(). The 2.5 units of tolerance cover soft edges and rounding
    // to whole pixels.
    const Rect drawn = draw(*a, 400, 300).extent(isInk);
    const Rect bounds = a->bounds();
    ASSERT_FALSE(drawn.isEmpty());
    EXPECT_NEAR(bounds.x, drawn.x, 2.5);
    EXPECT_NEAR(bounds.right(), drawn.right(), 2.5);
    EXPECT_NEAR(bounds.y, drawn.y, 2.5);
    EXPECT_NEAR(bounds.bottom(), drawn.bottom(), 2.5);
    EXPECT_LT(bounds.width, 120) << "not the 200-unit box";

    EXPECT_FALSE(a->overlaps(*b)) << "the boxes overlap by 50 units, the letters do not";
    // Both tiles show the same letter, so their bounds lie equally around their origins. Moving b
    // to the width less one puts its left edge one unit inside the right edge of a, the smallest
    // whole step that makes them overlap.
    b->setX(150 + bounds.width - 1);
    EXPECT_TRUE(a->overlaps(*b)) << "letters side by side meet";
}

// A window keeps its picture: each frame gives only the rows where something changed, where it
// was and where it is.
TEST_F(PainterTest, FrameChangesAreTheRowsOfWhatChangedAndNothingWhenNothingDid) {
    symbol("Box").addArt({rect(0, 0, 40, 20, RED)});
    auto& scene = symbol("Scene");
    auto& ground = scene.place("ground", "Box", 1, 1, -1, 0, 0);
    // Scaled by 26 and 39, the 40 x 20 box becomes 1040 x 780 and covers the whole 1024 x 768
    // window. At depth -1 it lies beneath the others, so a change to it touches every row.
    ground.keys[0].props.scaleX = 26;
    ground.keys[0].props.scaleY = 39;
    scene.place("a", "Box", 1, 1, 0, 100, 100);
    scene.place("b", "Box", 1, 1, 1, 120, 105);
    scene.place("c", "Box", 1, 1, 2, 300, 500);
    rt.stage().setRoot(make("Scene"));
    rt.stage().advanceFrames(1);
    Clip* root = rt.stage().root();
    Clip *a = root->childByName("a"), *b = root->childByName("b"), *c = root->childByName("c");
    cairo_matrix_t toDevice;
    cairo_matrix_init_identity(&toDevice);
    const render::PixelRect whole{0, 0, 1024, 768};
    // Asking has an effect: frameChanges compares the stage with what it saw at the previous call
    // and remembers the new state. A second call without a change therefore gives nothing, which
    // the test relies on after each case. The pairs returned are half open, from the first row up
    // to but not including the last.
    auto rows = [&] {
        auto rects = painter.frameChanges(rt.stage(), toDevice, 1024, 768);
        std::vector<std::pair<int, int>> out;
        for (const auto& r : rects) {
            EXPECT_EQ(r.x, 0);
            EXPECT_EQ(r.width, 1024) << "changes come as whole rows";
            out.emplace_back(r.y, r.y + r.height);
        }
        return out;
    };
    ASSERT_EQ(rows(), (std::vector<std::pair<int, int>>{{0, 768}})) << "the first frame is drawn whole";
    EXPECT_TRUE(rows().empty()) << "nothing changed";
    struct Case {
        const char* what;
        std::function<void()> change;
        std::vector<int> mustHold;  // rows that must be drawn
    };
    // The cases run in this order on one scene, each starting from what the one before left. At
    // first a fills rows 100..119 and b rows 105..124, so swapping them can only alter rows
    // 105..119. By the time b is removed, a has moved to row 300 and b's rows hold b alone.
    const Case cases[] = {
        {"stacked anew where two overlap", [&] { root->swapChildren(a, b); }, {105, 119}},
        {"a move: where it was and where it is", [&] { a->setY(300); }, {100, 119, 300, 319}},
        {"a tint", [&] { c->setColorTransform(ColorTransform{0.5, 1, 1, 1, 0, 0, 0, 0}); }, {500, 519}},
        {"hidden: its old place", [&] { c->setVisible(false); }, {500, 519}},
        {"removed: its old place", [&] { root->removeChild(b); }, {105, 124}},
    };
    for (const Case& k : cases) {
        k.change();
        const auto got = rows();
        for (int y : k.mustHold)
            EXPECT_TRUE(std::any_of(got.begin(), got.end(), [y](auto r) { return r.first <= y && y < r.second; }))
                << k.what << ": row " << y << " is not drawn";
        // The changed rows are added up to catch an answer that is right but wasteful. The largest
        // change here is the move, with 20 rows at the old place and 20 at the new, so 200 leaves
        // room for margins and is still far below the full 768.
        long long covered = 0;
        for (auto [top, bottom] : got) covered += bottom - top;
        EXPECT_LT(covered, 200) << k.what << ": far more than the change is drawn";
        EXPECT_TRUE(rows().empty()) << k.what << ": the frame after it changes nothing";
    }
    // Most of the screen changing draws it whole.
    root->childByName("ground")->setAlpha(0.5);
    // The ground reaches every row, so the answer has to be a single rectangle of the full window
    // and not a list of pieces.
    EXPECT_EQ(painter.frameChanges(rt.stage(), toDevice, 1024, 768), std::vector<render::PixelRect>{whole});
}

// The painter takes shorter ways where they give the same pixels: a fill under an opaque outline
// wide enough to cover its edge is filled without anti-aliasing, and a turned picture whose edge
// is clear is painted without the clip to its rectangle.
TEST_F(PainterTest, ShortWaysGiveThePixelsOfTheLongOnes) {
    auto surface = [](int w, int h) { return cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h); };
    auto onWhite = [](cairo_surface_t* s, double scale, double turn) {
        cairo_t* cr = cairo_create(s);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        // The shift is deliberately not a whole number of pixels, so edges fall inside pixels and
        // differences in anti-aliasing can show. A point is scaled first, then turned, then moved,
        // the reverse of the order of these calls. The caller has to destroy the context that is
        // returned.
        cairo_translate(cr, 100.3, 90.6);
        cairo_rotate(cr, turn);
        cairo_scale(cr, scale, scale);
        return cr;
    };
    // Pixels further apart than `levels` in a channel.
    auto differ = [](cairo_surface_t* a, cairo_surface_t* b, int levels = 0) {
        const Image x = Image::of(a), y = Image::of(b);
        int n = 0;
        for (std::size_t i = 0; i < x.pixels.size(); ++i) n += !near(x.pixels[i], y.pixels[i], levels);
        return n;
    };
    // Outlined curves, turned, at the window's scale and at twice it.
    PathArt blob;
    // An opaque outline on top of a fill is the case the shorter way is meant for: the stroke
    // hides the edge of the fill, so that edge need not be smooth.
    blob.paint.fill = RED;
    blob.paint.stroke = BLUE;
    blob.paint.strokeWidth = 3;
    blob.commands = {{PathCommand::Op::Move, {{-40, 0}}},
                     {PathCommand::Op::Cubic, {{-15, -50}, {15, 50}, {40, 0}}},
                     {PathCommand::Op::Quad, {{0, 40}, {-40, 0}}},
                     {PathCommand::Op::Close, {}}};
    for (double scale : {1.0, 2.0}) {
        cairo_surface_t* mine = surface(200, 200);
        cairo_t* cr = onWhite(mine, scale, 0.4);
        painter.drawShape(cr, blob, {}, 1, render::Quality::Best);
        cairo_destroy(cr);
        cairo_surface_t* plain = surface(200, 200);
        cr = onWhite(plain, scale, 0.4);
        cairo_move_to(cr, -40, 0);
        cairo_curve_to(cr, -15, -50, 15, 50, 40, 0);
        // Cairo has no quadratic curves, so this is the same curve as a cubic. Its control points
        // lie two thirds of the way from each end to the quadratic's control point (0, 40): from
        // (40, 0) that is (13.3, 26.7), and from (-40, 0) it is (-13.3, 26.7).
        cairo_curve_to(cr, 40 + 2.0 / 3 * (0 - 40), 2.0 / 3 * 40, -40 + 2.0 / 3 * (0 + 40), 2.0 / 3 * 40, -40, 0);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, RED.r / 255.0, 0, 0);
        // The path is preserved because the stroke below runs along the same one.
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0, 0, BLUE.b / 255.0);
        cairo_set_line_width(cr, 3);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
        cairo_destroy(cr);
        EXPECT_EQ(differ(mine, plain), 0) << "outlined shape at scale " << scale;
        cairo_surface_destroy(mine);
        cairo_surface_destroy(plain);
    }
    // A turned picture in memory with a clear edge.
    auto data = std::make_shared<BitmapData>(BitmapData::make(60, 40, true));
    // The loops leave a border two pixels wide untouched, which is the clear edge. Inside, one
    // pixel in five is half transparent, for example (2, 2), where 14 + 6 = 20 divides by 5. Its
    // red is 0x40 under an alpha of 0x80, since cairo expects colours already multiplied by their
    // alpha.
    for (int y = 2; y < 38; ++y)
        for (int x = 2; x < 58; ++x) data->pixels[std::size_t(y) * 60 + x] = (x * 7 + y * 3) % 5 ? 0xff2040c0u : 0x80400000u;
    auto picture = BitmapClip::make(data);
    cairo_surface_t* mine = surface(200, 200);
    cairo_t* cr = onWhite(mine, 1.3, 0.3);
    painter.drawContent(cr, *picture);
    cairo_destroy(cr);
    cairo_surface_t* plain = surface(200, 200);
    cr = onWhite(plain, 1.3, 0.3);
    // Cairo works on the clip's own pixels here without copying them, so the data must stay alive
    // until the surface is destroyed. A row is 60 pixels of 4 bytes, hence the stride of 240.
    cairo_surface_t* src = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(data->pixels.data()),
                                                               CAIRO_FORMAT_ARGB32, 60, 40, 240);
    cairo_set_source_surface(cr, src, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    // Padding repeats the outermost pixels without end, so the filter does not mix in emptiness at
    // the edge. The clip to the rectangle then keeps that repetition from covering the whole
    // surface.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_rectangle(cr, 0, 0, 60, 40);
    cairo_clip(cr);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(src);
    // Without the clip's mask pixman takes another way through the filter, which may round a
    // channel the other way.
    EXPECT_EQ(differ(mine, plain, 1), 0) << "turned picture";
    cairo_surface_destroy(mine);
    cairo_surface_destroy(plain);
}

// The window's outlines are added up from their edges rather than sampled by cairo's rasteriser:
// they show as cairo strokes them, within the levels by which its sampling rounds an edge (in the
// odd pixel where two curves meet at a point, a little more), at any turn, size, mirror and width;
// what that does not cover (sharp corners, an outline folding on itself, butt ends, an uneven
// scale) is cairo's own.
TEST_F(PainterTest, WindowOutlinesShowAsCairoStrokesThem) {
    auto path = [](std::vector<PathCommand> commands, bool roundCaps = true) {
        PathArt p;
        p.paint.stroke = BLUE;
        p.commands = std::move(commands);
        p.roundCaps = roundCaps;
        return p;
    };
    using Op = PathCommand::Op;
    // The blocks at the end of the test pick shapes by index: 0 for the uneven scale and 1 for the
    // bands. A new shape put in front of these would change what they test.
    const struct Shape {
        const char* name;
        PathArt art;
    } shapes[] = {
        {"closed curves", path({{Op::Move, {{-40, 0}}}, {Op::Cubic, {{-15, -50}, {15, 50}, {40, 0}}}, {Op::Quad, {{0, 40}, {-40, 0}}}, {Op::Close, {}}})},
        {"sharp corners and notches", path({{Op::Move, {{-40, 30}}}, {Op::Line, {{-30, -30}}}, {Op::Line, {{-10, 10}}}, {Op::Line, {{0, -35}}},
                                            {Op::Line, {{3, 20}}}, {Op::Line, {{40, -30}}}, {Op::Line, {{40, 30}}}, {Op::Close, {}}})},
        {"an open curve with round ends", path({{Op::Move, {{-40, -20}}}, {Op::Cubic, {{40, -40}, {-40, 40}, {40, 20}}}})},
        {"a hairpin", path({{Op::Move, {{-40, 0}}}, {Op::Line, {{40, 2}}}, {Op::Line, {{-40, 5}}}})},
        {"two loops, one inside the other", path({{Op::Move, {{-40, -30}}}, {Op::Line, {{40, -30}}}, {Op::Line, {{40, 30}}},
                                                  {Op::Line, {{-40, 30}}}, {Op::Close, {}}, {Op::Move, {{0, -10}}}, {Op::Quad, {{20, 0}, {0, 10}}}, {Op::Quad, {{-20, 0}, {0, -10}}}, {Op::Close, {}}})},
    };
    struct Look {
        double width, scale, turn;
        bool mirror;
    };
    // Width times scale gives the line's width in pixels: 3, 6, 1.5, 8 and 1.4. The turns are in
    // radians and go well past a half circle, so the outlines meet the pixel grid in many
    // directions.
    const Look looks[] = {{3, 1, 0.4, false}, {3, 2, 2.0, false}, {1.5, 1, 1.1, true}, {8, 1, 5.0, false}, {2, 0.7, 3.3, true}};
    // White, clipped to rows [top, bottom), then placed.
    auto start = [](cairo_surface_t* s, const Look& look, int top = 0, int bottom = 200) {
        cairo_t* cr = cairo_create(s);
        // The clip is set before the transforms, so its rows are rows of the surface. It also
        // limits the white paint below, and that lets the next band start without wiping out the
        // ones already drawn.
        cairo_rectangle(cr, 0, top, 200, bottom - top);
        cairo_clip(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_translate(cr, 100.3, 90.6);
        cairo_rotate(cr, look.turn);
        // A negative horizontal scale mirrors the shape, which reverses the direction in which its
        // outline runs round. The drawing must not depend on that direction.
        cairo_scale(cr, look.mirror ? -look.scale : look.scale, look.scale);
        return cr;
    };
    auto cairoStroke = [](cairo_t* cr, const PathArt& art, double width) {
        cairo_set_tolerance(cr, 0.25);  // the window's
        cairo_new_path(cr);
        for (const PathCommand& c : art.commands) {
            if (c.op == Op::Move) cairo_move_to(cr, c.p[0].x, c.p[0].y);
            if (c.op == Op::Line) cairo_line_to(cr, c.p[0].x, c.p[0].y);
            if (c.op == Op::Cubic) cairo_curve_to(cr, c.p[0].x, c.p[0].y, c.p[1].x, c.p[1].y, c.p[2].x, c.p[2].y);
            if (c.op == Op::Quad) {
                double x, y;
                // A quadratic command holds only its control point and its end. The start is
                // wherever the path stands now, and it is needed to work out the first control
                // point of the cubic.
                cairo_get_current_point(cr, &x, &y);
                const Point q = c.p[0], e = c.p[1];
                cairo_curve_to(cr, x + 2.0 / 3 * (q.x - x), y + 2.0 / 3 * (q.y - y), e.x + 2.0 / 3 * (q.x - e.x),
                               e.y + 2.0 / 3 * (q.y - e.y), e.x, e.y);
            }
            if (c.op == Op::Close) cairo_close_path(cr);
        }
        cairo_set_source_rgb(cr, 0, 0, BLUE.b / 255.0);
        cairo_set_line_width(cr, width);
        cairo_set_line_cap(cr, art.roundCaps ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    };
    // The largest difference in a channel, how many pixels differ by more than 24 levels, and how
    // many are inked.
    auto compare = [](cairo_surface_t* a, cairo_surface_t* b) {
        const Image x = Image::of(a), y = Image::of(b);
        int most = 0, beyond = 0, inked = 0;
        for (std::size_t i = 0; i < x.pixels.size(); ++i) {
            const Color p = x.pixels[i], q = y.pixels[i];
            const int d = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            most = std::max(most, d);
            beyond += d > 24;
            // Counts ink in the first picture only, so callers pass the painter's own result
            // first.
            inked += isNotWhite(p);
        }
        return std::tuple{most, beyond, inked};
    };
    for (const Shape& shape : shapes)
        for (const Look& look : looks) {
            SCOPED_TRACE(std::string(shape.name) + ", width " + std::to_string(look.width) + " at scale " +
                         std::to_string(look.scale) + (look.mirror ? ", mirrored" : ""));
            PathArt art = shape.art;
            art.paint.strokeWidth = look.width;
            cairo_surface_t* mine = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 200, 200);
            cairo_t* cr = start(mine, look);
            painter.drawShape(cr, art, {}, 1, render::Quality::Good);
            cairo_destroy(cr);
            cairo_surface_t* plain = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 200, 200);
            cr = start(plain, look);
            cairoStroke(cr, art, look.width);
            cairo_destroy(cr);
            const auto [most, beyond, inked] = compare(mine, plain);
            // Two blank surfaces would agree perfectly, so this makes sure that the painter drew
            // something before the differences are judged.
            EXPECT_GT(inked, 100);
            EXPECT_LE(most, 60);
            EXPECT_LE(beyond, 3) << "pixels more than 24 levels apart, of " << inked << " inked";
            cairo_surface_destroy(mine);
            cairo_surface_destroy(plain);
        }
    // Drawn in bands of rows, as a window's frame is, an outline shows in each the rows of the whole.
    {
        const Look look{3, 1, 0.4, false};
        PathArt art = shapes[1].art;
        art.paint.strokeWidth = 3;
        cairo_surface_t* whole = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 200, 200);
        cairo_t* cr = start(whole, look);
        painter.drawShape(cr, art, {}, 1, render::Quality::Good);
        cairo_destroy(cr);
        cairo_surface_t* bands = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 200, 200);
        // Fifteen bands of 13 rows reach row 195, and the last one is cut to the 5 rows that
        // remain. Since 13 fits no usual block size, the cuts fall at varied places in the
        // outline.
        for (int top = 0; top < 200; top += 13) {
            cr = start(bands, look, top, std::min(200, top + 13));
            painter.drawShape(cr, art, {}, 1, render::Quality::Good);
            cairo_destroy(cr);
        }
        EXPECT_EQ(std::get<0>(compare(whole, bands)), 0) << "drawn in bands";
        cairo_surface_destroy(whole);
        cairo_surface_destroy(bands);
    }
    // Butt ends, and an uneven scale, are cairo's to the pixel.
    PathArt open = path({{Op::Move, {{-40, -20}}}, {Op::Cubic, {{40, -40}, {-40, 40}, {40, 20}}}}, false);
    open.paint.strokeWidth = 4;
    // This shape is one that the first loop drew with an even scale, so what sets it apart here is
    // the stretch alone.
    PathArt squashed = shapes[0].art;
    squashed.paint.strokeWidth = 4;
    for (const auto& [art, sx] : {std::pair{open, 1.0}, std::pair{squashed, 1.5}}) {
        const Look look{4, 1, 0.4, false};
        cairo_surface_t* mine = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 200, 200);
        cairo_t* cr = start(mine, look);
        // Applied last, this stretch acts on the shape before the turn, and on the pen too: at 1.5
        // a round pen becomes an ellipse, and the outline no longer has one width all round. Both
        // surfaces get the same stretch, so they must agree in every pixel.
        cairo_scale(cr, sx, 1);
        painter.drawShape(cr, art, {}, 1, render::Quality::Good);
        cairo_destroy(cr);
        cairo_surface_t* plain = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 200, 200);
        cr = start(plain, look);
        cairo_scale(cr, sx, 1);
        cairoStroke(cr, art, 4);
        cairo_destroy(cr);
        EXPECT_EQ(std::get<0>(compare(mine, plain)), 0) << (sx == 1 ? "butt ends" : "uneven scale");
        cairo_surface_destroy(mine);
        cairo_surface_destroy(plain);
    }
}

// A large picture shrunk in a snapshot, as a painting is, shows as cairo's finest filter shows it,
// also where it is large enough to be resampled in bands side by side.
TEST_F(PainterTest, ShrunkPictureInASnapshotShowsAsTheFinestFilterShowsIt) {
    struct Shown {
        int width, height;
        double scale, alpha;
    };
    // The odd sizes do not divide evenly, so at 0.5 the 301 columns become 150.5 and the last
    // output pixel is only partly covered. One case adds alpha, one shrinks to a fourteenth, and
    // the last is large enough for the work to be split.
    for (const Shown shown : {Shown{301, 203, 0.58, 1.0}, Shown{301, 203, 0.5, 1.0}, Shown{301, 203, 0.31, 0.6},
                              Shown{301, 203, 0.07, 1.0}, Shown{1201, 803, 0.5, 1.0}}) {
        const int w = shown.width, h = shown.height;
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h) + " at scale " + std::to_string(shown.scale));
        auto data = std::make_shared<BitmapData>(BitmapData::make(w, h, false));
        // Blocks of 7 x 5 pixels are laid over rings that grow finer away from the corner, all in
        // opaque colours. Hard edges at so many spacings make small errors in the filter's weights
        // or position visible.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                data->pixels[std::size_t(y) * std::size_t(w) + std::size_t(x)] =
                    (x / 7 + y / 5) % 3 == 0 ? 0xff1d3557u : (x * x + y * y) % 1000 < 400 ? 0xfffdf6e3u : 0xffbe1e2du;
        auto picture = BitmapClip::make(data);
        // The 20 extra pixels make room for the shift. At 0.58 the width is 174 + 20 = 194, while
        // the picture ends near 10.3 + 174.6 = 184.9, so its far edges are compared as well.
        const int outW = int(w * shown.scale) + 20, outH = int(h * shown.scale) + 20;
        auto start = [&](cairo_surface_t* s) {
            cairo_t* cr = cairo_create(s);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_paint(cr);
            cairo_translate(cr, 10.3, 12.6);
            cairo_scale(cr, shown.scale, shown.scale);
            return cr;
        };
        cairo_surface_t* mine = cairo_image_surface_create(CAIRO_FORMAT_RGB24, outW, outH);
        cairo_t* cr = start(mine);
        picture->setAlpha(shown.alpha);
        painter.drawClip(cr, *picture, render::Quality::Best);
        cairo_destroy(cr);
        cairo_surface_t* plain = cairo_image_surface_create(CAIRO_FORMAT_RGB24, outW, outH);
        cr = start(plain);
        // The format has no alpha, to match the data made without it above. Cairo borrows the
        // pixels, and they stay alive through the shared pointer until the end of this round.
        cairo_surface_t* src = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(data->pixels.data()),
                                                                   CAIRO_FORMAT_RGB24, w, h, w * 4);
        cairo_set_source_surface(cr, src, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_clip(cr);
        // The painter takes the alpha from the clip, while the reference gives it directly to
        // cairo. Both must fade the filtered picture equally.
        cairo_paint_with_alpha(cr, shown.alpha);
        cairo_destroy(cr);
        cairo_surface_destroy(src);
        const Image a = Image::of(mine), b = Image::of(plain);
        int worst = 0;
        for (std::size_t i = 0; i < a.pixels.size(); ++i)
            worst = std::max({worst, std::abs(a.pixels[i].r - b.pixels[i].r), std::abs(a.pixels[i].g - b.pixels[i].g),
                              std::abs(a.pixels[i].b - b.pixels[i].b)});
        // One level is allowed for rounding in the last step. The limit holds for each pixel, so a
        // seam between two bands could not hide in an average.
        EXPECT_LE(worst, 1);
        cairo_surface_destroy(mine);
        cairo_surface_destroy(plain);
    }
}

} // namespace
} // namespace rt::test
