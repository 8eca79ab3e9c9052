#include "ColoringTestSupport.hpp"

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace game::test {
namespace {

class ColoringBookTest : public ColoringTest {
protected:
    ColoringBookTest() {
        auto clip = rt.library().create("ColoringBook");
        clip->setPosition(BOOK.x, BOOK.y);
        book = dynamic_cast<ColoringBook*>(m_root->addChild(std::move(clip)));
        // As the coloring game leaves it: presses on the outline reach the canvas.
        book->childByName("outlineMC")->setPointerEnabled(false);
        book->childByName("outlineMC")->setChildPointerEnabled(false);
        // Only the painting on the stage, so that the pictures show the paper's edges.
        book->childByName("outlineMC")->setVisible(false);
        paper = book->canvas()->bounds(book->canvas());
    }

    /// A book point in stage units.
    static rt::Point on(double x, double y) { return {BOOK.x + x, BOOK.y + y}; }
    /// The painting's colour at a book point.
    rt::Color painted(double x, double y) const {
        return book->lastBitmap()->bitmapData()->pixel(int(x * ColoringBook::PICTURE_SCALE),
                                                       int(y * ColoringBook::PICTURE_SCALE));
    }
    int picturesOnCanvas() const {
        int n = 0;
        for (int i = 0; i < book->canvas()->numChildren(); ++i)
            if (book->canvas()->childAt(i)->bitmapData()) ++n;
        return n;
    }
    void pressSwatch(int i) {
        rt.stage().pointerDown(book->swatch(i)->localToGlobal({0, 0}));
        rt.stage().pointerUp(book->swatch(i)->localToGlobal({0, 0}));
    }

    /// Pixels of the paper, in stage units, that differ between two pictures of the stage by more
    /// than the smoothing of a picture drawn at twice the size and shown at half can make.
    int differingPixelsOnThePaper(rt::Bitmap& a, rt::Bitmap& b) const {
        int n = 0;
        for (int y = int(BOOK.y); y < int(BOOK.y + paper.height); ++y)
            for (int x = int(BOOK.x); x < int(BOOK.x + paper.width); ++x)
                if (!near(at(a, {double(x), double(y)}), at(b, {double(x), double(y)}), 64)) ++n;
        return n;
    }

    // The paper (960 units wide) stands whole on the 1024-unit stage.
    static constexpr rt::Point BOOK{32, 80};
    ColoringBook* book = nullptr;
    rt::Rect paper;  // the canvas's own drawing, before any stroke
};

std::string text(const rt::Rect& r) {
    return std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " x " + std::to_string(r.height);
}

const rt::Color WHITE{255, 255, 255, 1};
const rt::Color NEAR_BLACK = rt::Color::rgb(ColoringBook::COLORS[0]);

TEST_F(ColoringBookTest, StrokeBecomesOnePictureInItsColourAndReplacesTheOldOne) {
    ASSERT_TRUE(book && book->canvas());
    stroke({on(50, 50), on(100, 60), on(150, 50)});
    ASSERT_TRUE(book->lastBitmap());
    EXPECT_FALSE(book->isDrawing());
    EXPECT_EQ(book->drawingShape(), nullptr);
    EXPECT_EQ(book->canvas()->numChildren(), 1) << "the stroke shape is still on the canvas";
    // Drawn at twice the size, shown at half: it lies exactly over the paper.
    const rt::BitmapData* data = book->lastBitmap()->bitmapData();
    EXPECT_EQ(data->width, int(paper.width * 2));
    EXPECT_EQ(data->height, int(paper.height * 2));
    EXPECT_FALSE(data->transparent);
    EXPECT_DOUBLE_EQ(book->lastBitmap()->scaleX(), 0.5);
    EXPECT_TRUE(near(painted(100, 60), NEAR_BLACK)) << "the stroke is not in the picture";
    EXPECT_TRUE(near(painted(100, 200), WHITE)) << "paper left unpainted is not white";

    // The pixels belong to the display object alone, so they go with it.
    rt::Weak<rt::BitmapClip> firstClip = book->lastBitmap();
    pressSwatch(6);
    stroke({on(50, 150), on(150, 150)});
    frames(1);
    EXPECT_FALSE(firstClip) << "the old picture was not freed";
    EXPECT_EQ(picturesOnCanvas(), 1);
    EXPECT_TRUE(near(painted(100, 150), rt::Color::rgb(ColoringBook::COLORS[6]))) << "the new stroke's colour";
    EXPECT_TRUE(near(painted(100, 60), NEAR_BLACK)) << "the earlier stroke was lost";
}

// A child paints along the paper's edges, where half of each stroke runs off the paper: the
// picture stays the paper, however many strokes, and shows inside it what the strokes showed
// while they were drawn.
TEST_F(ColoringBookTest, StrokesAlongEachEdgeKeepThePictureOnThePaperAndAsTheyWereDrawn) {
    const double w = paper.width, h = paper.height;
    const struct {
        const char* edge;
        rt::Point from, to;
    } edges[] = {
        {"top", {20, 1}, {w - 20, 1}},
        {"left", {1, 20}, {1, h - 20}},
        {"bottom", {20, h - 1}, {w - 20, h - 1}},
        {"right", {w - 1, 20}, {w - 1, h - 20}},
    };
    for (const auto& e : edges) {
        SCOPED_TRACE(e.edge);
        for (int i = 0; i < 30; ++i) {
            const double d = (i % 6) * 0.5;  // each a little further in or out
            const rt::Point a{e.from.x + (e.from.x == 1 ? d : e.from.x == w - 1 ? -d : 0),
                              e.from.y + (e.from.y == 1 ? d : e.from.y == h - 1 ? -d : 0)};
            const rt::Point b{e.to.x + (a.x - e.from.x), e.to.y + (a.y - e.from.y)};
            pressSwatch(i % ColoringBook::SWATCH_COUNT);
            rt.stage().pointerDown(on(a.x, a.y));
            rt.stage().pointerMove(on((a.x + b.x) / 2, (a.y + b.y) / 2));
            rt.stage().pointerMove(on(b.x, b.y));
            const bool look = i % 10 == 9;
            std::optional<rt::Bitmap> live;
            if (look) live = picture();
            rt.stage().pointerUp(on(b.x, b.y));
            ASSERT_TRUE(book->lastBitmap());
            const rt::Rect picture = book->lastBitmap()->bounds(book->canvas());
            ASSERT_EQ(text(picture), text(paper)) << "after stroke " << i;
            if (!look) continue;
            rt::Bitmap flat = this->picture();
            EXPECT_EQ(differingPixelsOnThePaper(*live, flat), 0) << "after stroke " << i;
        }
        EXPECT_EQ(picturesOnCanvas(), 1);
    }
}

TEST_F(ColoringBookTest, ManyStrokesAllOverThePaperKeepThePictureThePaper) {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> x(-8, paper.width + 8), y(-8, paper.height + 8);
    for (int i = 0; i < 300; ++i) {
        rt::Point p{x(random), y(random)};
        rt.stage().pointerDown(on(p.x, p.y));
        for (int k = 0; k < 4; ++k) {
            p = {std::clamp(p.x + x(random) / 10 - 27, -8.0, paper.width + 8), std::clamp(p.y + y(random) / 10 - 20, -8.0, paper.height + 8)};
            rt.stage().pointerMove(on(p.x, p.y));
        }
        rt.stage().pointerUp(on(p.x, p.y));
    }
    ASSERT_TRUE(book->lastBitmap());
    EXPECT_EQ(text(book->lastBitmap()->bounds(book->canvas())), text(paper));
    EXPECT_EQ(picturesOnCanvas(), 1);
}

TEST_F(ColoringBookTest, TapWithoutMovingLeavesARoundDot) {
    stroke({on(200, 200)});
    ASSERT_TRUE(book->lastBitmap());
    EXPECT_TRUE(near(painted(200, 200), NEAR_BLACK));
    EXPECT_TRUE(near(painted(203, 200), NEAR_BLACK)) << "the dot is thinner than the line";
    EXPECT_TRUE(near(painted(209, 200), WHITE)) << "the dot is wider than the line";
}

TEST_F(ColoringBookTest, ManyStrokesKeepOnePictureAndAtMostTheOpenStroke) {
    for (int i = 0; i < 20; ++i) {
        rt.stage().pointerDown(on(20 + i * 10, 100));
        rt.stage().pointerMove(on(20 + i * 10, 140));
        // Every other stroke is let go outside the canvas, so the next press finds it open.
        if (i % 2 == 0) rt.stage().pointerUp(on(20 + i * 10, 140));
        else rt.stage().pointerUp({2, 2});
        frames(1);
        EXPECT_EQ(picturesOnCanvas(), 1) << "after stroke " << i;
        EXPECT_LE(book->canvas()->numChildren(), 2) << "after stroke " << i;
    }
    rt.stage().pointerDown(on(400, 300));
    rt.stage().pointerUp(on(400, 300));
    EXPECT_EQ(book->canvas()->numChildren(), 1);
    // The strokes let go outside were kept when the next one started.
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(near(painted(20 + i * 10, 120), NEAR_BLACK)) << "stroke " << i;
}

TEST_F(ColoringBookTest, StrokeLetGoOutsideStaysOpenAndGoesOnOverTheCanvas) {
    rt.stage().pointerDown(on(50, 300));
    rt.stage().pointerMove(on(80, 300));
    rt.stage().pointerUp({2, 2});
    EXPECT_TRUE(book->isDrawing());
    EXPECT_EQ(book->lastBitmap(), nullptr);
    rt.stage().pointerMove(on(300, 300));
    rt.stage().pointerUp(on(300, 300));
    ASSERT_TRUE(book->lastBitmap());
    EXPECT_TRUE(near(painted(200, 300), NEAR_BLACK)) << "the move back over the canvas did not extend the stroke";
}

TEST_F(ColoringBookTest, SwatchPressSetsTheNextStrokesColourRaisesItAndLowersTheOthers) {
    book->animateIn();
    frames(45);
    rt.takeDebugLines();
    rt.stage().pointerDown(on(50, 50));  // an open stroke keeps the colour it started with
    pressSwatch(10);
    pressSwatch(7);
    EXPECT_EQ(rt.takeDebugLines(), (std::vector<std::string>{"Coloring color index: 10", "play: pop_17",
                                                             "Coloring color index: 7", "play: pop_17"}));
    EXPECT_EQ(book->drawColor(), ColoringBook::COLORS[7]);
    frames(13);
    for (int i = 0; i < ColoringBook::SWATCH_COUNT; ++i)
        EXPECT_DOUBLE_EQ(book->swatch(i)->y(), i == 7 ? ColoringBook::Y_UP : ColoringBook::Y_DOWN) << "swatch " << i;
    rt.stage().pointerMove(on(150, 50));
    rt.stage().pointerUp(on(150, 50));
    EXPECT_TRUE(near(painted(100, 50), NEAR_BLACK));
    stroke({on(50, 250), on(150, 250)});
    EXPECT_TRUE(near(painted(100, 250), rt::Color::rgb(ColoringBook::COLORS[7])));
    int pops = 0;
    for (const auto& e : rt.audio().log())
        if (e.action == "play" && e.path.find("pop_17") != std::string::npos) ++pops;
    EXPECT_EQ(pops, 2);
}

TEST_F(ColoringBookTest, SwatchesRiseInOneAfterAnotherAndHiddenOnesStillTakePresses) {
    for (int i = 0; i < ColoringBook::SWATCH_COUNT; ++i) {
        EXPECT_DOUBLE_EQ(book->swatch(i)->alpha(), 0);
        EXPECT_DOUBLE_EQ(book->swatch(i)->y(), ColoringBook::Y_HIDE);
        EXPECT_EQ(book->swatch(i)->currentFrame(), i + 1);
    }
    book->animateIn();
    frames(3);  // 0.1 s: the first two have started, the third has not
    EXPECT_LT(book->swatch(0)->y(), ColoringBook::Y_HIDE);
    EXPECT_LT(book->swatch(1)->y(), ColoringBook::Y_HIDE);
    EXPECT_DOUBLE_EQ(book->swatch(2)->y(), ColoringBook::Y_HIDE);
    frames(18);  // 0.7 s: the last one starts now
    EXPECT_DOUBLE_EQ(book->swatch(10)->y(), ColoringBook::Y_HIDE);
    EXPECT_DOUBLE_EQ(book->swatch(0)->y(), ColoringBook::Y_UP) << "swatch 0 ends raised whatever was chosen";
    frames(13);  // past 1.1 s
    EXPECT_DOUBLE_EQ(book->swatch(10)->y(), ColoringBook::Y_DOWN);
    book->hideAllButtons();
    EXPECT_DOUBLE_EQ(book->swatch(5)->alpha(), 0);
    EXPECT_DOUBLE_EQ(book->swatch(5)->y(), ColoringBook::Y_DOWN);
    pressSwatch(3);  // hidden, still pressable
    EXPECT_EQ(book->drawColor(), ColoringBook::COLORS[3]);
    book->animateIn();
    frames(15);
    EXPECT_DOUBLE_EQ(book->swatch(0)->y(), ColoringBook::Y_UP) << "rising in again leaves swatch 0 raised";
    EXPECT_EQ(book->drawColor(), ColoringBook::COLORS[3]) << "rising in changed the colour";
}

} // namespace
} // namespace game::test
