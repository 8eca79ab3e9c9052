/*
 * Checks how VemScreen fits a stage of 1024 by 768 to a device screen. Each test sets the size and
 * OS name of the simulated device and reads the results back, so VemScreen has to follow the
 * device as it is at the time of the call. The height stays 768 and the width follows the aspect
 * ratio; scale, gutter and menu shifts all follow from that width.
 */
#include "game/classes/VemScreen.hpp"

#include "ShellTestSupport.hpp"

#include "rt/Clip.hpp"
#include "rt/Stage.hpp"

#include <cmath>

namespace game {
namespace {

using test::ShellTest;

class VemScreenTest : public ShellTest {
protected:
    VemScreenTest() {
        rt.stage().setRoot(rt::Clip::make());
        VemScreen::assignRootMC(*rt.stage().root());
    }
    // The OS name goes back to "linux" unless given, so a Mac case does not carry over into the
    // next call.
    void screen(int w, int h, std::string os = "linux") {
        rt.device().setScreen(w, h);
        rt.device().setOsName(std::move(os));
    }
};

struct Worked {
    int w, h;
    double width, x, scale, factor;
    int gutter;
};

TEST_F(VemScreenTest, WorkedTableForAStageOf1024By768) {
    // The width is rounded to the nearest unit, the gutter is half the excess over 1024 cut
    // towards zero, and x is its negative. For 1280x800, 768 * 1.6 = 1228.8 gives 1229, and 205 /
    // 2 = 102.5 gives 102. The scale is 1229 / 1024.
    const Worked table[] = {
        {1024, 768, 1024, 0, 1, 0, 0},
        {2048, 1536, 1024, 0, 1, 0, 0},
        {960, 640, 1152, -64, 1.125, 0.41666625, 64},
        {1280, 800, 1229, -102, 1.2001953125, 0.66731704, 102},
        {1136, 640, 1363, -169, 1.3310546875, 1, 169},
        {1920, 1080, 1365, -170, 1.3330078125, 1, 170},
        {2732, 2048, 1025, 0, 1.0009765625, 0.00325521, 0},
        {1280, 1024, 960, 32, 0.9375, 0, -32},
        {768, 1024, 576, 224, 0.5625, 0, -224},  // portrait is not 4:3
    };
    for (const auto& c : table) {
        screen(c.w, c.h);
        const rt::Rect r = VemScreen::screenRect();
        const std::string at = std::to_string(c.w) + "x" + std::to_string(c.h);
        EXPECT_EQ(r, (rt::Rect{c.x, 0, c.width, 768})) << at;
        EXPECT_DOUBLE_EQ(VemScreen::gameContentMCScale(), c.scale) << at;
        // The factors match (scale - 1) * 3.33333, held between 0 and 1: 0.125 gives 0.41666625,
        // while 0.331 would give 1.10 and is cut to 1. The tolerance is tight enough to tell
        // 3.33333 from 10/3.
        EXPECT_NEAR(VemScreen::translationScaleFactor(), c.factor, 5e-9) << at;
        EXPECT_EQ(VemScreen::deviceHorizontalGutterWidth(), c.gutter) << at;
        EXPECT_EQ(VemScreen::width(), unsigned(c.width)) << at;
        EXPECT_EQ(VemScreen::height(), 768u) << at;
    }
}

TEST_F(VemScreenTest, FourByThreeTestIsExact) {
    const std::pair<int, int> fourByThree[] = {{1024, 768}, {2048, 1536}, {4, 3}};
    // 2732x2048 is only close to 4:3. A plain 3w == 4h would accept 0x0, so a side of zero needs
    // its own answer.
    const std::pair<int, int> others[] = {{2732, 2048}, {768, 1024}, {1025, 768}, {0, 0}, {1024, 0}};
    for (auto [w, h] : fourByThree) {
        screen(w, h);
        EXPECT_TRUE(VemScreen::hasAspectRatio4x3()) << w << "x" << h;
    }
    for (auto [w, h] : others) {
        screen(w, h);
        EXPECT_FALSE(VemScreen::hasAspectRatio4x3()) << w << "x" << h;
    }
}

TEST_F(VemScreenTest, MacOsAndScreensWithASideOfZeroShowTheStageAsItIs) {
    const std::tuple<int, int, const char*> cases[] = {
        {1920, 1080, "Mac OS 14.2"}, {768, 1024, "Mac OS X"}, {0, 768, "linux"}, {1024, 0, "linux"}, {0, 0, "linux"},
    };
    for (auto [w, h, os] : cases) {
        screen(w, h, os);
        EXPECT_EQ(VemScreen::screenRect(), (rt::Rect{0, 0, 1024, 768})) << w << "x" << h << " " << os;
        EXPECT_DOUBLE_EQ(VemScreen::gameContentMCScale(), 1);
        EXPECT_DOUBLE_EQ(VemScreen::translationScaleFactor(), 0);
        EXPECT_EQ(VemScreen::deviceHorizontalGutterWidth(), 0);
    }
    screen(1920, 1080, "mac os");  // the test is case-sensitive
    EXPECT_FALSE(VemScreen::isComputer());
    EXPECT_DOUBLE_EQ(VemScreen::gameContentMCScale(), 1.3330078125);
}

TEST_F(VemScreenTest, AScreenOfAnyShapeGivesAWidthThatConverts) {
    // At 768 high the first two would be about 1.6e12 and 4.6e9 wide, beyond 32-bit integers, so
    // the width must be capped before it is converted. The third comes close to 0.
    for (auto [w, h] : {std::pair{2147483647, 1}, std::pair{6000000, 1}, std::pair{1, 2147483647}}) {
        screen(w, h);
        const rt::Rect r = VemScreen::screenRect();
        EXPECT_LE(r.width, VemScreen::MAX_VISIBLE_WIDTH) << w << "x" << h;
        EXPECT_GE(r.width, 0) << w << "x" << h;
        EXPECT_EQ(VemScreen::deviceHorizontalGutterWidth(), int(std::trunc((r.width - 1024) / 2))) << w << "x" << h;
    }
}

TEST_F(VemScreenTest, SideMenusMoveByTheGutterOnEveryCall) {
    screen(1280, 1024);  // gutter -32
    auto left = rt::Clip::make();
    auto right = rt::Clip::make();
    left->setX(100);
    right->setX(900);
    VemScreen::translateLeftMenuMC(*left);
    VemScreen::translateRightMenuMC(*right);
    EXPECT_DOUBLE_EQ(left->x(), 132);
    EXPECT_DOUBLE_EQ(right->x(), 868);
    // The shift adds to the current position: 132 - 64 = 68, not 100 - 64 = 36. Calling twice for
    // one layout therefore moves a menu twice.
    screen(960, 640);  // gutter 64
    VemScreen::translateLeftMenuMC(*left);
    EXPECT_DOUBLE_EQ(left->x(), 68);
}

TEST(VemScreenGcdTest, EuclidsRule) {
    EXPECT_DOUBLE_EQ(VemScreen::greatestCommonDenominator(1920, 1080), 120);
    EXPECT_DOUBLE_EQ(VemScreen::greatestCommonDenominator(2732, 2048), 4);
    // With one side zero the other comes back unchanged.
    EXPECT_DOUBLE_EQ(VemScreen::greatestCommonDenominator(7, 0), 7);
    EXPECT_DOUBLE_EQ(VemScreen::greatestCommonDenominator(0, 5), 5);
}

} // namespace
} // namespace game
