/*
 * Checks three kinds of picture by sampling or counting pixels: a single clip captured by itself,
 * a bitmap held in memory and shown through a clip, and shapes drawn as outlines. The expected
 * places are worked out from the units and scales that each test sets. The bitmap test also
 * follows ownership, as a picture that has been replaced must be released.
 */
#include "RenderSupport.hpp"

#include "rt/BitmapClip.hpp"
#include "rt/render/CairoRenderer.hpp"

#include <memory>

namespace rt::test {
namespace {

const Color RED{230, 20, 20, 1};
const Color BLUE{20, 40, 220, 1};

// Compares channel by channel and leaves alpha out, so tests that care about alpha check it
// separately.
bool near(Color a, Color b, int tolerance = 8) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class ClipPictureTest : public RenderTest {
protected:
    /// A clip placed away from the origin, scaled, half faded, with a red square child at (10, 10).
    Clip::Ptr placedClipWithChild() {
        // The holder refers to the square by name, and both symbols are set up before the clip is
        // made.
        Symbol& square = symbol("RedSquare");
        RectArt r{0, 0, 20, 20, 0, {}};
        r.paint.fill = RED;
        square.addArt({r});
        Symbol& holder = symbol("Holder");
        holder.place("square", "RedSquare", 1, 1, 0, 10, 10);
        auto clip = make("Holder");
        // These settings are there to be absent from the capture. If the scale of 3 were applied
        // as well, the child would start at 10 * 3 * 2 = 60 and miss the pixel sampled at (40,
        // 40).
        clip->setPosition(300, 200);
        clip->setScaleX(3);
        clip->setScaleY(3);
        clip->setAlpha(0.5);
        return clip;
    }
};

TEST_F(ClipPictureTest, ClipIsPicturedInItsOwnUnitsThroughTheScaleOpaqueOrClear) {
    auto clip = placedClipWithChild();
    for (bool transparent : {false, true}) {
        SCOPED_TRACE(transparent ? "transparent" : "opaque");
        // The size is in pixels and the scale in pixels per unit, so 80 x 60 at 2 covers 40 x 30
        // of the clip's units.
        const auto picture = render::captureClip(painter, *clip, 80, 60, 2, transparent);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width, 80);
        EXPECT_EQ(picture->height, 60);
        EXPECT_EQ(picture->transparent, transparent);
        // The child at (10..30) in the clip's units lands at 20..60 pixels, fully opaque: the clip's
        // own place, scale and alpha are not in the picture.
        const Color inside = picture->pixel(40, 40);
        EXPECT_TRUE(near(inside, RED)) << int(inside.r) << "," << int(inside.g) << "," << int(inside.b);
        EXPECT_DOUBLE_EQ(inside.a, 1);
        const Color outside = picture->pixel(10, 10);
        if (transparent) {
            EXPECT_DOUBLE_EQ(outside.a, 0);
        } else {
            EXPECT_TRUE(near(outside, Color{255, 255, 255, 1}));
            EXPECT_DOUBLE_EQ(outside.a, 1);
        }
        // The bitmap has no alpha, so clear parts must come out white. Index 1 is green: 255 in
        // white, but 20 in RED, which the limit of 40 tells apart.
        Bitmap rgb = picture->toBitmap();
        EXPECT_EQ(rgb.pixel(10, 10)[1], 255) << "clear parts are not laid over white";
        EXPECT_LT(rgb.pixel(40, 40)[1], 40);
    }
    EXPECT_FALSE(render::captureClip(painter, *clip, 0, 60, 2, false));
    EXPECT_FALSE(render::captureClip(painter, *clip, render::MAX_CAPTURE_SIDE + 1, 60, 2, false));
}

TEST_F(ClipPictureTest, PictureInMemoryIsShownAtItsScaleMeasuredHitAndFreedWhenReplaced) {
    // Two pixels side by side, red then blue.
    auto data = std::make_shared<BitmapData>(BitmapData::make(2, 1, false, RED));
    // A pixel is packed as alpha, red, green, blue from the high byte down, so BLUE becomes
    // 0xff1428dc.
    data->pixels[1] = 0xff000000u | (std::uint32_t(BLUE.r) << 16) | (std::uint32_t(BLUE.g) << 8) | BLUE.b;
    std::weak_ptr<const BitmapData> watch = data;
    auto clip = BitmapClip::make(data, false);
    // Drops the test's own hold on the picture. Otherwise the weak pointer could not expire at the
    // end, whatever the clip did.
    data.reset();
    clip->setPosition(10, 10);
    clip->setScaleX(20);
    clip->setScaleY(20);
    const Image img = draw(*clip, 60, 40);
    // At scale 20 from x = 10, the red pixel covers columns 10 to 29 and the blue one 30 to 49.
    // Columns 29 and 31 lie close to the border, where smoothing would show.
    EXPECT_TRUE(near(img.at(15, 20), RED));
    EXPECT_TRUE(near(img.at(29, 20), RED)) << "unsmoothed pixels are blurred";
    EXPECT_TRUE(near(img.at(31, 20), BLUE));
    EXPECT_TRUE(near(img.at(5, 5), Color{255, 255, 255, 1}));

    // The bounds include position and scale: 2 x 1 pixels become 40 x 20 at (10, 10). The right
    // edge is thus at 50, between the two points tested.
    const Rect b = clip->bounds();
    EXPECT_DOUBLE_EQ(b.x, 10);
    EXPECT_DOUBLE_EQ(b.width, 40);
    EXPECT_DOUBLE_EQ(b.height, 20);
    EXPECT_TRUE(clip->hitTestPoint({45, 25}));
    EXPECT_FALSE(clip->hitTestPoint({55, 25}));

    // Smoothed, the border between the two pixels blends.
    clip->setSmoothing(true);
    // Column 30 is the first one past the border, so a blend has to differ from both colours, here
    // by more than 30 in some channel.
    const Color border = draw(*clip, 60, 40).at(30, 20);
    EXPECT_FALSE(near(border, RED, 30) || near(border, BLUE, 30));

    clip->setBitmapData(std::make_shared<const BitmapData>(BitmapData::make(1, 1, true)));
    // The picture was drawn twice by now, so this also shows that drawing left no lasting hold on
    // it.
    EXPECT_TRUE(watch.expired()) << "the replaced picture is still held";
}

TEST_F(ClipPictureTest, OutlinedTextAndGlyphsDrawOnlyTheirEdges) {
    TextArt letter;
    letter.text = "ه";  // a round, heavy letter: its outline inks much less than its body
    letter.size = 200;
    letter.width = 200;
    letter.height = 200;
    GlyphArt ball;
    ball.glyph = "🔴";
    ball.cx = 100;
    ball.cy = 100;
    ball.size = 160;
    // Each shape is drawn filled and outlined at the same size, so the ink of the two can be
    // compared directly.
    for (ArtShape filled : {ArtShape{letter}, ArtShape{ball}}) {
        ArtShape outlined = filled;
        std::visit([](auto& a) {
            // The visitor must compile for every alternative of the variant, so the member is set
            // just where it exists.
            if constexpr (requires { a.outline; }) a.outline = 4;
        }, outlined);
        const Image full = drawShape(filled, 200, 200), edges = drawShape(outlined, 200, 200);
        const int fullInk = full.count(isNotWhite), edgeInk = edges.count(isNotWhite);
        EXPECT_GT(edgeInk, 200) << "nothing drawn";
        EXPECT_LT(edgeInk, fullInk * 3 / 4) << "the shape is filled, not outlined";
        // Holds for the red ball too, whose filled glyph has a colour of its own.
        EXPECT_EQ(edges.count(isColourful), 0) << "an outline is in colour";
        // The outline follows the shape: it spans about what the filled shape spans.
        EXPECT_NEAR(edges.extent(isNotWhite).width, full.extent(isNotWhite).width, 8);
    }
}

} // namespace
} // namespace rt::test
