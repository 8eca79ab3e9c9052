/*
 * Places scenery clips on a test stage, steps it a counted number of frames and compares position,
 * scale, frame and child lists with values worked out by hand. Random behaviour is checked in two
 * ways: by bounds, or by seeding the shared source and replaying the same draws, in the same
 * order, from a second generator with that seed. The source therefore has to be seeded before the
 * clip is placed, since many clips draw while they are being placed. Tests that watch a clip after
 * its removal hold on to what removeChild returns.
 */
#include "ActorTestSupport.hpp"

#include "game/scenery/Background17_Fire_FlameLittle.hpp"
#include "game/scenery/Background6_SmokeMC.hpp"
#include "game/scenery/Background7_Snow.hpp"
#include "game/scenery/BubbleGeneratorBase.hpp"
#include "game/scenery/ChickActor_EnterSparkle.hpp"
#include "game/scenery/ShootingStar.hpp"

#include "rt/Runtime.hpp"

#include <cmath>
#include <set>

namespace game::test {
namespace {

// Length of one frame at 30 frames a second. It turns tween times into frame counts, rounded up:
// 0.25 s is 7.5 ticks, so 8 frames.
constexpr double TICK_SECONDS = 1.0 / 30;

// The helpers compare the shared random source with a fresh generator of the same seed, so they
// hold only while the clips under test are the sole users of that source.
class SceneryTest : public ActorTest {
protected:
    // Gives the first draw of a fresh generator, so it matches a clip only if nothing else has
    // drawn since the shared source was seeded.
    int frameAfterDraws(int lo, int hi, std::uint64_t seed) {
        rt::Random reference(seed);
        return reference.integer(lo, hi);
    }
    /// The seed whose first whole draw in lo..hi is `value`.
    static std::uint64_t seedDrawing(int lo, int hi, int value) {
        // The search starts at 1 so that 0 is free to mean that no seed was found.
        for (std::uint64_t s = 1; s < 100000; ++s) {
            rt::Random r(s);
            if (r.integer(lo, hi) == value) return s;
        }
        return 0;
    }
    /// Whether the shared source is where `drawn` draws from `seed` would leave it.
    static bool sourceAfter(std::uint64_t seed, int drawn) {
        // Draws from a different range than the clips use, which works as long as a whole draw
        // moves the generator on by the same amount whatever its range.
        rt::Random reference(seed);
        for (int i = 0; i < drawn; ++i) reference.integer(0, 1000000);
        // The probe is a copy, so looking at the next value does not move the shared source
        // itself.
        rt::Random probe = rt::random();
        return probe.integer(0, 1000000) == reference.integer(0, 1000000);
    }
};

TEST_F(SceneryTest, RandomStartClipsJumpToADrawnFrameAtTheirScriptedFrame) {
    struct Case {
        std::string symbol;
        // The frame whose script makes the draw, then the lowest and highest frame it may jump to.
        int scripted, lo, hi;
    };
    const std::vector<Case> cases = {
        {"BookBookmark", 1, 1, 150},           {"StarShapeArt", 1, 1, 150},
        {"Background16_FlagAnimation", 1, 1, 120}, {"Background17_Sky_Star", 7, 1, 190},
        {"Background19_WindCup", 1, 3, 102},   {"Background1_4_Head_Eyes", 1, 1, 40},
        {"Background28_Plum_Face", 1, 1, 50}, {"Background5_PaintTube_Drip", 35, 36, 85},
        {"Background14_Sparkle", 1, 2, 91},
    };
    for (const auto& c : cases) {
        for (std::uint64_t seed : {3u, 11u, 2024u}) {
            SCOPED_TRACE(c.symbol + " seed " + std::to_string(seed));
            // Seeded before placing, because a clip scripted on frame 1 draws during place()
            // itself.
            rt::random().seed(seed);
            rt::Clip* clip = place(c.symbol, "piece");
            // A placed clip already stands on frame 1, so frame 7 takes 6 more frames and frame 1
            // takes none.
            frames(c.scripted - 1);
            EXPECT_EQ(clip->currentFrame(), frameAfterDraws(c.lo, c.hi, seed));
            EXPECT_TRUE(clip->isPlaying());
            // A clip left on the stage could draw again during later rows and shift the sequence
            // they expect.
            root->removeChild(clip);
        }
    }
}

// When the drawn frame is the one the clip already stands on, the jump must not run that frame's
// script again, or it would draw a second time.
TEST_F(SceneryTest, ADrawOfTheScriptedFrameItselfPlaysOnWithoutANewDraw) {
    for (auto [symbol, lo, hi] : {std::tuple{"BookBookmark", 1, 150}, std::tuple{"Background1_4_Head_Eyes", 1, 40},
                                  std::tuple{"Background16_FlagAnimation", 1, 120}}) {
        SCOPED_TRACE(symbol);
        // Picks a seed whose first draw is 1, the scripted frame of these three clips.
        const std::uint64_t seed = seedDrawing(lo, hi, 1);
        ASSERT_NE(seed, 0u);
        rt::random().seed(seed);
        rt::Clip* clip = place(symbol, "piece");
        EXPECT_EQ(clip->currentFrame(), 1);
        EXPECT_TRUE(sourceAfter(seed, 1)) << "one draw only";
        frames(1);
        EXPECT_EQ(clip->currentFrame(), 2);
    }
    // The same case away from frame 1: the star draws on frame 7, reached after 6 frames, and the
    // draw is 7 again.
    const std::uint64_t seed = seedDrawing(1, 190, 7);
    rt::random().seed(seed);
    rt::Clip* star = place("Background17_Sky_Star", "star");
    frames(6);
    EXPECT_EQ(star->currentFrame(), 7);
    // The three clips from the loop are still on the stage, so this also shows that they drew
    // nothing in those 6 frames.
    EXPECT_TRUE(sourceAfter(seed, 1));
}

TEST_F(SceneryTest, LoopingClipsDrawOncePerAppearanceOrOnEveryPassAsTheyShould) {
    rt::random().seed(5);
    rt::Clip* bookmark = place("BookBookmark", "bookmark");
    rt::Clip* flag = place("Background16_FlagAnimation", "flag");
    // Long enough for a 150-frame clip to go round five times, so a draw repeated on each pass
    // would show up in the source.
    frames(800);
    EXPECT_TRUE(sourceAfter(5, 2)) << "the bookmark and the flag loop without drawing again";
    // The draw belongs to frame 1, so a loop that avoids drawing has to come back to a later
    // frame.
    EXPECT_GE(bookmark->currentFrame(), 2);
    EXPECT_GE(flag->currentFrame(), 2);

    // Reseeding with the first two clips still on the stage is possible because they have finished
    // drawing.
    rt::random().seed(9);
    rt::Random reference(9);
    rt::Clip* star = place("StarShapeArt", "star");
    const int first = reference.integer(1, 150);
    EXPECT_EQ(star->currentFrame(), first);
    // Runs to the last frame and one step beyond, back to frame 1 where the second draw happens.
    // With 150 frames and a first draw of 100, that is 51 frames.
    frames(star->totalFrames() - first + 1);
    EXPECT_EQ(star->currentFrame(), reference.integer(1, 150)) << "every pass through frame 1 draws anew";
}

TEST_F(SceneryTest, TheSparkleTakesARandomSizeWithItsFrame) {
    rt::random().seed(21);
    rt::Clip* sparkle = place("Background14_Sparkle", "sparkle");
    // The replay must keep the clip's order, frame first and scale second; swapped, both expected
    // values would be wrong. One scale draw serves both axes.
    rt::Random reference(21);
    EXPECT_EQ(sparkle->currentFrame(), reference.integer(2, 91));
    const double scale = reference.real(0.5, 1.0);
    EXPECT_DOUBLE_EQ(sparkle->scaleX(), scale);
    EXPECT_DOUBLE_EQ(sparkle->scaleY(), scale);
}

TEST_F(SceneryTest, BubblesWobbleAndTheirScaleNeverGoesBelowZero) {
    for (const char* symbol : {"Background21_Bubble", "PaintTubeBubble"}) {
        SCOPED_TRACE(symbol);
        rt::Clip* bubble = place(symbol, "bubble");
        // Starts so close to zero that a small downward wobble would cross it, which puts the
        // lower limit to work.
        bubble->setScaleX(0.02);
        bubble->setScaleY(0.02);
        double x = bubble->x();
        for (int i = 0; i < 300; ++i) {
            frames(1);
            EXPECT_LE(std::abs(bubble->x() - x), 0.5);
            EXPECT_GE(bubble->scaleY(), 0) << "frame " << i;
            EXPECT_EQ(bubble->scaleX(), bubble->scaleY());
            // Moves the reference along each frame, so the 0.5 limit applies to a single step and
            // not to the whole path.
            x = bubble->x();
        }
        // Keeps the removed clip alive, so the raw pointer can still be read below.
        auto held = root->removeChild(bubble);
        const double left = bubble->x();
        frames(10);
        EXPECT_EQ(bubble->x(), left) << "removal stops the wobble";
    }
}

TEST_F(SceneryTest, FireFlickersAndTracingStarsDriftAndWrap) {
    rt::Clip* shape = place("Background17_Fire_FlameLittleShape", "shape");
    rt::Clip* glow = place("Background17_Fire_Highlights", "glow");
    std::set<int> shown;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        shown.insert(shape->currentFrame());
        // The frame changes although the clip is not playing, so the flicker comes from jumps and
        // not from its timeline.
        EXPECT_FALSE(shape->isPlaying());
        EXPECT_GE(glow->alpha(), 0.8);
        EXPECT_LT(glow->alpha(), 1.0);
    }
    EXPECT_GT(shown.size(), 2u);
    // The set is sorted, so its last element is the highest frame shown.
    EXPECT_LE(*shown.rbegin(), shape->totalFrames());

    rt::Clip* star = place("StarShapeTracing1", "star");
    // The star moves left 0.5 a frame: -19 reaches -20 after two frames, and the third passes it
    // and wraps to the right edge plus 20. Four more steps take off 2, giving plus 18. Halves are
    // exact in binary, so no tolerance is needed.
    star->setX(-19);
    frames(2);
    EXPECT_DOUBLE_EQ(star->x(), -20) << "at exactly -20 it stays for that frame";
    frames(1);
    EXPECT_DOUBLE_EQ(star->x(), rt::Stage::WIDTH + 20);
    frames(4);
    EXPECT_DOUBLE_EQ(star->x(), rt::Stage::WIDTH + 18);
}

TEST_F(SceneryTest, CloudLoopScrollsItsFirstTwoChildrenAndStartsOverWhenTheRightReachesTheLeftStart) {
    addSymbol("Cloud", 1);
    rt::Symbol& loop = addSymbol("TestClouds", 1, {}, "CloudLoopMC");
    // The right-hand cloud is placed first, at the lower depth, so left and right have to be told
    // apart by x and not by child order.
    loop.place("b", "Cloud", 1, 1, 0, 30.7);
    loop.place("a", "Cloud", 1, 1, 1, 10.9);
    // With equal x the right cloud starts where the left one does, so the first step to the left
    // already meets the condition for starting over.
    rt::Symbol& same = addSymbol("SameClouds", 1, {}, "CloudLoopMC");
    same.place("first", "Cloud", 1, 1, 0, 5);
    same.place("second", "Cloud", 1, 1, 1, 5);
    // One child makes no pair, so it is expected to stay at 5.
    rt::Symbol& single = addSymbol("OneCloud", 1, {}, "CloudLoopMC");
    single.place("only", "Cloud", 1, 1, 0, 5);
    link();

    rt::Clip* clouds = place("TestClouds", "clouds");
    rt::Clip* a = clouds->childByName("a");
    rt::Clip* b = clouds->childByName("b");
    EXPECT_TRUE(clouds->cacheAsBitmap());
    frames(10);
    // Ten frames at 0.4 a frame.
    EXPECT_NEAR(a->x(), 10.9 - 4, 1e-9);
    EXPECT_NEAR(b->x(), 30.7 - 4, 1e-9);
    // b (the right one) reaches a's start, 10 (cut toward zero), after 52 frames in all.
    frames(41);
    EXPECT_GT(b->x(), 10);
    frames(1);
    // The pair returns to the whole-number starts 10 and 30, not to 10.9 and 30.7, hence the exact
    // comparison.
    EXPECT_EQ(a->x(), 10);
    EXPECT_EQ(b->x(), 30);

    rt::Clip* tied = place("SameClouds", "tied");
    frames(5);
    EXPECT_EQ(tied->childByName("first")->x(), 5) << "equal x: the pair starts over every frame";
    EXPECT_EQ(tied->childByName("second")->x(), 5);
    rt::Clip* lone = place("OneCloud", "lone");
    frames(5);
    EXPECT_EQ(lone->childByName("only")->x(), 5);

    auto held = root->removeChild(clouds);
    frames(3);
    const double stoppedAt = a->x();
    EXPECT_EQ(a->x(), stoppedAt);
    root->addChild(held);
    frames(1);
    EXPECT_NEAR(a->x(), stoppedAt - 0.4, 1e-9) << "added again it scrolls on from where it stood";
}

TEST_F(SceneryTest, FlameTongueCyclesFromRandomPlacesAndStopsWhenItLeaves) {
    auto* flame = place<Background17_Fire_FlameLittle>("Background17_Fire_FlameLittle", "tongue");
    rt::Clip* shape = flame->childByName("flameMC");
    ASSERT_TRUE(shape);
    for (int cycle = 0; cycle < 4; ++cycle) {
        const double x = flame->x();
        EXPECT_LE(std::abs(x), 70);
        // The tongue is tallest in the middle. At x = 0, s is 2.8, the scale 1.12 and the end y
        // -224; at x = 70 or -70, s is 1.8, the scale 0.72 and the end y -144.
        const double s = (70 - std::abs(x)) / 70 + 1.8;
        EXPECT_NEAR(flame->cycleScale(), 0.4 * s, 1e-9);
        EXPECT_NEAR(flame->endY(), -200 * 0.4 * s, 1e-9);
        EXPECT_GE(flame->duration(), 0.2);
        EXPECT_LT(flame->duration(), 0.35);
        // Rounded up so that the tween has ended and the next cycle has chosen its place. The
        // duration has to be read before the frames run, since a new cycle may replace it.
        const int ticks = int(std::ceil(flame->duration() / TICK_SECONDS));
        frames(ticks);
        EXPECT_NE(flame->x(), x) << "the next cycle started at its tween's end";
    }
    auto held = root->removeChild(flame);
    const double x = flame->x(), y = shape->y();
    // One second is longer than the longest cycle of 0.35 s, so a cycle still alive would have
    // moved the tongue by now.
    frames(30);
    EXPECT_EQ(flame->x(), x);
    EXPECT_EQ(shape->y(), y);
    EXPECT_FALSE(rt.stage().tweens().isTweening(*shape));
}

// Follows the generator through its debug lines: "fired" marks a bubble made, and the timer line
// carries the delay until the next one.
TEST_F(SceneryTest, BubbleGeneratorsRemoveEachBubbleWhenItsOwnRiseEnds) {
    struct Case {
        std::string symbol;
        // Range of the delay between two bubbles, in milliseconds, with the upper end excluded.
        double lo, hi;
    };
    for (const auto& c : {Case{"Background21_BubbleGenerator", 500, 1750}, Case{"Background5_PaintTube_BubbleGenerator", 250, 1000}}) {
        SCOPED_TRACE(c.symbol);
        rt::random().seed(17);
        auto* gen = place<BubbleGeneratorBase>(c.symbol, "bubbles");
        EXPECT_FALSE(gen->childByName("placeholderMC")->isVisible());
        auto lines = debugLines();
        // Placing alone makes the first bubble and sets the timer, before a frame has run.
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0], "fired");
        EXPECT_TRUE(lines[1].starts_with("timer? : Timer(")) << lines[1];
        ASSERT_EQ(gen->bubbleMCs().size(), 1u);
        rt::Clip* first = gen->bubbleMCs().front().get();
        EXPECT_EQ(first->scaleX(), 0);
        EXPECT_EQ(first->x(), 0);

        // Starts at 1 for the bubble made on placing, whose lines were read above.
        int made = 1;
        for (int i = 0; i < 900; ++i) {
            frames(1);
            for (const auto& line : debugLines()) {
                if (line == "fired") ++made;
                if (line.starts_with("timer? : Timer(")) {
                    // std::stod reads the number right after the prefix and stops at the first
                    // character that does not belong to it.
                    const double delay = std::stod(line.substr(std::string("timer? : Timer(").size()));
                    EXPECT_GE(delay, c.lo);
                    EXPECT_LT(delay, c.hi);
                    EXPECT_NE(line.find("running"), std::string::npos);
                }
            }
            for (const auto& b : gen->bubbleMCs()) {
                ASSERT_TRUE(b);
                EXPECT_GT(b->y(), BubbleGeneratorBase::RISE_TO_Y) << "a bubble whose rise ended is gone";
                EXPECT_GE(b->scaleX(), 0);
            }
        }
        // 900 frames are 30000 ms. If each delay were the longest possible, 1750 ms would still
        // give 17 bubbles and 1000 ms would give 30.
        EXPECT_GE(made, int(900 * 1000 / 30 / c.hi));
        // The placeholder is the one child that is not a bubble.
        EXPECT_EQ(int(gen->bubbleMCs().size()), gen->numChildren() - 1) << "the list and the children agree";

        auto held = root->removeChild(gen);
        // Unlike the wobble or the smoke, a rise goes on after the generator has left the stage;
        // four seconds let the last ones finish.
        frames(4 * 30);
        for (const auto& line : debugLines()) EXPECT_NE(line, "fired") << "no bubble after the generator left";
        EXPECT_TRUE(gen->bubbleMCs().empty()) << "the rising bubbles finished and went";
        EXPECT_EQ(gen->numChildren(), 1);
    }
}

TEST_F(SceneryTest, SmokePuffsDriftAwayAndLeavingStopsOnlyTheSmokesOwnTweens) {
    rt::random().seed(4);
    auto* smoke = place<Background6_SmokeMC>("Background6_SmokeMC", "smoke");
    // 14 frames are about 467 ms and the 15th reaches 500, which places the first puff on an exact
    // frame.
    frames(14);
    EXPECT_TRUE(smoke->puffs().empty());
    frames(1);
    ASSERT_EQ(smoke->puffs().size(), 1u) << "the first puff comes 500 ms after frame 1";
    // A weak reference sees the puff disappear without keeping it alive.
    rt::Weak<rt::Clip> puff = smoke->puffs().front();
    EXPECT_GE(puff->scaleX(), 0.5);
    EXPECT_LT(puff->scaleX(), 1.0);
    const double delay = smoke->timer()->delay();
    EXPECT_GE(delay, 300);
    EXPECT_LT(delay, 1100);
    // Stops 208 frames after the puff appeared, about 6.9 s, while it is still drifting; the 34
    // frames below take it to about 8.1 s, past its end.
    frames(7 * 30 - 2);
    ASSERT_TRUE(puff);
    EXPECT_LT(puff->y(), -300);
    frames(30 + 4);
    EXPECT_FALSE(puff) << "a puff goes when its drift ends";

    rt::Clip* other = place("StarShape", "other");
    rt::stage().tweens().to(*other, {.x = 100}, {.time = 1, .ease = "linear"});
    // This tween is still in its delay when the smoke is removed 5 frames later, so stopping too
    // much would show up here as well as on the running one.
    rt::Clip* waiting = place("StarShape", "waiting");
    rt::stage().tweens().to(*waiting, {.y = 50}, {.time = 0.5, .delay = 0.5, .ease = "linear"});
    frames(5);
    // A copy, so the later size comparison has the list as it was before the removal.
    const auto puffs = smoke->puffs();
    ASSERT_FALSE(puffs.empty());
    const double puffY = puffs.back()->y();
    auto held = root->removeChild(smoke);
    // With the 5 frames before, 1.5 s have passed, and both of the other tweens need 1 s.
    frames(40);
    EXPECT_EQ(other->x(), 100) << "another clip's tween runs on";
    EXPECT_EQ(waiting->y(), 50) << "another clip's delayed tween still starts";
    EXPECT_EQ(puffs.back()->y(), puffY) << "the smoke's own puffs stop where they are";
    EXPECT_EQ(smoke->puffs().size(), puffs.size()) << "and no new puff comes";
}

TEST_F(SceneryTest, StarFieldsGrowFortyStarsInTheirExtent) {
    // The offset ties alpha to scale. The second field grows its stars to 0.5..1.25 and takes 0.25
    // off, so alpha stays in 0.25..1 for both fields.
    for (auto [symbol, lo, hi, alphaOffset] : {std::tuple{"Background1_Stars", 0.25, 1.0, 0.0},
                                               std::tuple{"Background1_Tracing_Stars", 0.5, 1.25, -0.25}}) {
        // The instance name chooses the behaviour: under "skipFade" the stars start growing at
        // once, under another name each waits first.
        for (const char* name : {"skipFade", "stars"}) {
            SCOPED_TRACE(std::string(symbol) + " " + name);
            rt::Clip* field = place(symbol, name);
            const rt::Rect extent = field->bounds(field);
            ASSERT_EQ(field->numChildren(), 40);
            for (int i = 0; i < 40; ++i) {
                rt::Clip* star = field->childAt(i);
                EXPECT_EQ(star->alpha(), 0);
                EXPECT_EQ(star->scaleX(), 0);
                EXPECT_GE(star->x(), 0);
                EXPECT_LT(star->x(), extent.width + 1);
                EXPECT_GE(star->y(), 0);
                EXPECT_LT(star->y(), extent.height + 1);
                EXPECT_GE(star->rotation(), 0);
                EXPECT_LT(star->rotation(), 90);
            }
            // Just over two seconds, enough for a star that does not wait to reach full size.
            frames(61);
            int grown = 0;
            for (int i = 0; i < 40; ++i) grown += field->childAt(i)->scaleX() > 0 ? 1 : 0;
            if (std::string(name) == "skipFade") {
                for (int i = 0; i < 40; ++i) {
                    rt::Clip* star = field->childAt(i);
                    EXPECT_GE(star->scaleX(), lo);
                    EXPECT_LT(star->scaleX(), hi);
                    EXPECT_NEAR(star->alpha(), star->scaleX() + alphaOffset, 1e-9);
                }
            } else {
                // With waits of up to 3 s and about 2 s gone, it is next to impossible that all 40
                // have started.
                EXPECT_LT(grown, 40) << "each star first waits 0..3 s";
                // Makes 161 frames, about 5.4 s, which covers the longest wait of 3 s and the
                // growth after it.
                frames(100);
                for (int i = 0; i < 40; ++i)
                    EXPECT_NEAR(field->childAt(i)->alpha(), field->childAt(i)->scaleX() + alphaOffset, 1e-9);
            }
            root->removeChild(field);
        }
    }
}

TEST_F(SceneryTest, SnowFallsByItsScaleAndComesBackAtTheTop) {
    auto* snow = place<Background7_Snow>("Background7_Snow", "snow");
    EXPECT_FALSE(snow->isPointerEnabled());
    ASSERT_EQ(snow->flakes().size(), 20u);
    rt::Clip* flake = snow->flakes().front().get();
    EXPECT_GE(flake->scaleY(), 0.5);
    EXPECT_LT(flake->scaleY(), 1.0);
    // Puts the flake so that one step of 3 times its scale ends 0.01 past the bottom limit. At
    // scale 0.5 it goes from HEIGHT + 18.51 to HEIGHT + 20.01.
    flake->setY(rt::Stage::HEIGHT + 20 - 3 * flake->scaleY() + 0.01);
    const double y = flake->y();
    frames(1);
    EXPECT_EQ(flake->y(), -20) << "past the bottom: back to the top";
    EXPECT_NE(y, -20);
    const double x = flake->x();
    frames(1);
    // Larger flakes fall faster: scale 0.5 gives 1.5 a frame, so -20 becomes -18.5.
    EXPECT_NEAR(flake->y(), -20 + 3 * flake->scaleY(), 1e-9);
    EXPECT_LE(std::abs(flake->x() - x), 0.5);
    auto held = root->removeChild(snow);
    const double stopped = flake->y();
    frames(5);
    EXPECT_EQ(flake->y(), stopped);
}

TEST_F(SceneryTest, StoreSignAndWormArtFitTheScreen) {
    struct Case {
        int w, h;
        bool sign;
        double worm;
    };
    // The sign shows on the two 4:3 screens only. The square screen has neither the sign nor the
    // smaller worm, so the two choices do not follow one shared condition.
    for (const auto& c : {Case{1024, 768, true, 1}, Case{2048, 1536, true, 1}, Case{1920, 1080, false, 0.72},
                          Case{1024, 1024, false, 1}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        // Set before placing, because the results are read without running a frame.
        rt.device().setScreen(c.w, c.h);
        rt::Clip* store = place("Background12_Store", "store");
        EXPECT_EQ(store->childByName("signArtMC")->isVisible(), c.sign);
        rt::Clip* worm = place("Background7_WormArt", "worm");
        EXPECT_NEAR(worm->childByName("artMC")->scaleX(), c.worm, 1e-9);
        EXPECT_EQ(worm->childByName("artMC")->scaleY(), worm->childByName("artMC")->scaleX());
    }
}

TEST_F(SceneryTest, ShootingStarsPointBackwardsNearTheMiddleOfTheirParent) {
    // Wide enough that the star, flying within 300 units of the middle, never widens it.
    addSymbol("Sky", 1).addArt({rt::RectArt{0, 0, 2000, 1500}});
    link();
    rt::Clip* sky = place("Sky", "sky");
    auto star = rt.library().create("ShootingStar");
    auto* shooting = static_cast<ShootingStar*>(sky->addChild(std::move(star)));
    int passes = 0, previous = shooting->currentFrame();
    for (int i = 0; i < 400; ++i) {
        frames(1);
        // A frame number that drops means the clip has started over, the moment it takes a new
        // place and angle; i == 0 counts the first pass.
        if (shooting->currentFrame() < previous || i == 0) {
            ++passes;
            // Brings a negative rotation into 0..360 so that one range around 180 covers both
            // sides: -160 becomes 200.
            const double angle = shooting->rotation() < 0 ? shooting->rotation() + 360 : shooting->rotation();
            EXPECT_GE(angle, 135);
            EXPECT_LE(angle, 225);
            EXPECT_LE(std::abs(shooting->x() - 1000), 300);
            EXPECT_LE(std::abs(shooting->y() - 750), 300);
            // 1000 and 750 are the middle of the 2000 by 1500 sky.
            EXPECT_DOUBLE_EQ(shooting->x(), 1000 + shooting->offsetX());
            EXPECT_DOUBLE_EQ(shooting->y(), 750 + shooting->offsetY());
        }
        previous = shooting->currentFrame();
    }
    EXPECT_GE(passes, 5);
}

TEST_F(SceneryTest, CrystalBallSparklesScatterEveryFrameUntilTheBallLeaves) {
    rt::Clip* ball = place("CrystalBallSparkle", "ball");
    // The sparkles are scattered by a frame passing, so one has to run before their values mean
    // anything.
    frames(1);
    for (int i = 1; i <= 16; ++i) {
        rt::Clip* s = ball->childByName("sparkle" + std::to_string(i));
        ASSERT_TRUE(s);
        EXPECT_LE(std::abs(s->x()), 100);
        EXPECT_GE(s->scaleX(), 0.5);
        EXPECT_EQ(s->scaleX(), s->scaleY());
        EXPECT_GE(s->alpha(), 0.5);
    }
    rt::Clip* one = ball->childByName("sparkle1");
    const double x = one->x();
    frames(1);
    EXPECT_NE(one->x(), x);
    auto held = root->removeChild(ball);
    const double last = one->x();
    frames(5);
    EXPECT_EQ(one->x(), last) << "left on the stage's edge, the sparkles keep their last place";
}

TEST_F(SceneryTest, ChickSparklesFlyOutRiseAndFallAwayWhereTheyStay) {
    for (double startX : {0.0, -40.0, 25.0}) {
        SCOPED_TRACE(startX);
        auto made = rt.library().create("ChickActor_EnterSparkle");
        // The position is set before adding, because the targets are worked out from it: -40 flies
        // to -120, 25 to 75, and 0 goes straight up.
        made->setPosition(startX, -80);
        auto* sparkle = static_cast<ChickActor_EnterSparkle*>(root->addChild(std::move(made)));
        EXPECT_EQ(sparkle->targetX(), 3 * startX);
        EXPECT_LE(sparkle->targetHiY(), -80 - 100);
        EXPECT_GT(sparkle->targetHiY(), -80 - 500);
        EXPECT_GE(sparkle->yTime(), 0.3);
        EXPECT_LT(sparkle->yTime(), 0.4);
        EXPECT_GE(sparkle->scaleX(), 0.4);
        double highest = sparkle->y();
        // Covers the whole flight: a yTime of 0.3 s gives 1.6 s, about 48 frames.
        for (int i = 0; i < int(std::ceil((3 * sparkle->yTime() + 0.7) / TICK_SECONDS)); ++i) {
            frames(1);
            // y grows downward, so the highest point is the smallest y.
            highest = std::min(highest, sparkle->y());
        }
        // The turn can fall between two frames, so the highest y seen may miss the target
        // slightly.
        EXPECT_NEAR(highest, sparkle->targetHiY(), 2) << "the rise ends high, then the fall begins";
        EXPECT_EQ(sparkle->x(), 3 * startX);
        EXPECT_EQ(sparkle->y(), ChickActor_EnterSparkle::LOW_Y);
        EXPECT_EQ(sparkle->alpha(), 0);
        EXPECT_EQ(sparkle->parent(), root) << "the particle is not removed";
    }
}

TEST_F(SceneryTest, TheFallingFlowerSettlesIntoPlace) {
    rt::Clip* flower = place("Flower_Fall", "flower");
    rt::Clip* art = flower->childByName("artMC");
    EXPECT_EQ(art->x(), -50);
    EXPECT_EQ(art->y(), -50);
    EXPECT_GE(art->scaleX(), 0.95);
    EXPECT_LT(art->scaleX(), 1.05);
    frames(22);
    // Exact, because a finished tween leaves its end values; 22 frames are about 0.73 s.
    EXPECT_EQ(art->x(), 0);
    EXPECT_EQ(art->y(), 0);
    EXPECT_FALSE(rt.stage().tweens().isTweening(*art));
}

TEST_F(SceneryTest, ADrawnClipWithoutItsNamedChildSkipsOnlyThatStep) {
    for (const char* cls : {"Background12_Store", "Background7_WormArt", "Background17_Fire_FlameLittle",
                            "Flower_Fall", "Background21_BubbleGenerator"}) {
        // Each symbol has the real class but no children, so a lookup by child name finds nothing.
        addSymbol(std::string("Bare") + cls, 1, {}, cls);
    }
    link();
    for (const char* cls : {"Background12_Store", "Background7_WormArt", "Background17_Fire_FlameLittle", "Flower_Fall"})
        EXPECT_TRUE(place(std::string("Bare") + cls, "bare")) << cls;
    auto* gen = place<BubbleGeneratorBase>("BareBackground21_BubbleGenerator", "bare");
    EXPECT_EQ(gen->bubbleMCs().size(), 1u) << "a generator without its placeholder still makes bubbles";
    // A further second lets timers and tweens run without the missing children too.
    frames(30);
}

} // namespace
} // namespace game::test
