/*
 * Runs the small self-playing clips of the tracing levels (thrown corn and seeds, leaves, dust,
 * puffs, sparkle bursts, planes) through their short lives. The fixture registers a symbol sheet
 * whose "class" entries tie symbols to the clips under test, and drawn() places one under the
 * root, where it starts. A test then reads the start values, lets frames pass and reads the
 * resting values. Where a clip draws random numbers, tests assert ranges, and several seed
 * rt::random() before making the clip and repeat themselves over a few seeds.
 */
#include "TracingTestSupport.hpp"

#include "game/levels/tracing/TracingPuff.hpp"
#include "game/levels/tracing/TracingThrownPiece.hpp"
#include "game/levels/tracing/WandSparkleBurst.hpp"

#include <algorithm>
#include <cmath>

namespace game::test {
namespace {

/// The small self-running clips of the tracing art, each in a holder of its own, on a seeded
/// random source.
class TracingEffectsTest : public TracingTest {
protected:
    // Child names carry meaning here: the number pairs a piece with its shadow, so "s7" belongs to
    // "c7" and "s12" to "d12", and "throwFromMC" marks the throw origin. LonelyYard leaves out
    // both the shadows and the origin to reach the fallback. Frame counts and labels matter too,
    // since tests compare against them, for example the dust stretches that begin at 2, 16, 35,
    // 55, 75 and 95.
    TracingEffectsTest() {
        addSymbols(R"({"symbols": [
            {"name": "Piece", "class": "VelkaTracingCornShape", "art": [{"kind": "circle", "r": 8, "fill": "#ffd000"}]},
            {"name": "PieceV2", "class": "VelkaTracingCornShape_v2", "art": [{"kind": "circle", "r": 8, "fill": "#ffd000"}]},
            {"name": "Seed", "class": "VelkaTracingSeedShape", "frames": 5},
            {"name": "SeedV2", "class": "VelkaTracingSeedShapev2", "frames": 5},
            {"name": "Shadow", "class": "VelkaTracingCornShapeShadow"},
            {"name": "ShadowV2", "class": "VelkaTracingCornShapeShadow_V2"},
            {"name": "Origin"},
            {"name": "Yard", "frames": 2, "children": [
                {"symbol": "Origin", "name": "throwFromMC", "x": 50, "y": 400},
                {"symbol": "Shadow", "name": "s7", "x": 10, "y": 10, "rotation": 15},
                {"symbol": "Piece", "name": "c7", "x": 300.5, "y": 200.25, "rotation": 30},
                {"symbol": "ShadowV2", "name": "s12"},
                {"symbol": "PieceV2", "name": "d12", "x": 500, "y": 300, "rotation": -40},
                {"symbol": "ShadowV2", "name": "s3"},
                {"symbol": "Seed", "name": "c3", "x": 600, "y": 500, "rotation": 170},
                {"symbol": "ShadowV2", "name": "s4"},
                {"symbol": "SeedV2", "name": "c4", "x": 700, "y": 450}]},
            {"name": "LonelyYard", "children": [
                {"symbol": "Piece", "name": "c9", "x": 120, "y": 80, "rotation": 10},
                {"symbol": "SeedV2", "name": "c5", "x": 220, "y": 180}]},
            {"name": "Leaf", "class": "VelkaTracingLeaf", "frames": 6},
            {"name": "Frosting", "class": "TracingCakeFrostingDotBlue", "frames": 6},
            {"name": "FallingLeaf", "class": "TracingGame_Level5_FallingLeaf"},
            {"name": "Star", "class": "StarShape_Tracing", "frames": 40},
            {"name": "Worm", "class": "Worm", "frames": 70},
            {"name": "DustArt", "class": "VelkaTracingBrushAnimation20_DustARt", "frames": 5},
            {"name": "Dust", "class": "VelkaTracingBrushAnimation20_Dust", "frames": 114,
             "labels": [["_1", 2], ["_2", 16], ["_3", 35], ["_4", 55], ["_5", 75], ["_6", 95]]},
            {"name": "Smoke", "class": "VelkaTracingPlaneAnimation19_Smoke", "frames": 4},
            {"name": "Ink", "class": "VelkaTracingPlaneAnimation21_Ink", "frames": 4},
            {"name": "MagicWandSparkle", "art": [{"kind": "circle", "r": 5, "fill": "#ffffff"}]},
            {"name": "MagicWandSparkleRed", "art": [{"kind": "circle", "r": 5, "fill": "#ff0000"}]},
            {"name": "BigBurst", "class": "VelkaTracingWandAnimation14_LightBig"},
            {"name": "Burst", "class": "VelkaTracingWandAnimation14_Light", "frames": 3},
            {"name": "LeafFall", "class": "VelkaTracingWandLilliPadAnimation15_LeafFall"},
            {"name": "PadLeaf", "class": "VelkaTracingWandLilliPadAnimation15_Leaf"},
            {"name": "Part"},
            {"name": "CrowPlane", "class": "TGLevel19_Plane_Crow", "children": [
                {"symbol": "Part", "name": "crowActor19"}, {"symbol": "Part", "name": "flagMC"},
                {"symbol": "Part", "name": "letterMC"}, {"symbol": "Part", "name": "propeller1MC"},
                {"symbol": "Part", "name": "propeller2MC"}]},
            {"name": "VelkaPlane", "class": "TGLevel19_Plane_Velka", "children": [
                {"symbol": "Part", "name": "velkaPlane"}, {"symbol": "Part", "name": "flagMC"},
                {"symbol": "Part", "name": "letterMC"}]}
        ]})");
    }
    /// A clip of the symbol, drawn at a place, shown under the root.
    rt::Clip* drawn(const char* symbol, double x = 0, double y = 0, double scaleX = 1, double scaleY = 1) {
        // Place and scale are set before addChild because the clips take their drawn place as the
        // goal of their motion; set afterwards, they would come too late for a clip that starts on
        // being shown. The local handle ends with this method, so the returned pointer relies on
        // the root holding the clip.
        auto c = make(symbol);
        c->setPosition(x, y);
        c->setScaleX(scaleX);
        c->setScaleY(scaleY);
        return root->addChild(c);
    }
    // Rounds up to whole frames at 30 a second and adds one, so an animation of length s has
    // surely ended. For example 0.25 s gives ceil(7.5) + 1 = 9 frames, which is 300 ms.
    void seconds(double s) { frames(int(std::ceil(s * 30)) + 1); }
};

TEST_F(TracingEffectsTest, ThrownPiecesLandExactlyOnTheirDrawnPlaceAndTheirShadowsEndUnderThem) {
    for (std::uint64_t seed : {1u, 5u, 99u}) {
        SCOPED_TRACE(seed);
        // Seeding must come before the yard is made, because the pieces draw their delay, flight
        // time and spin as they are shown.
        rt::random().seed(seed);
        rt::Clip* yard = drawn("Yard");
        // The yard has two frames; stopped, it stays on the first while its pieces fly.
        yard->stop();
        auto* corn = yard->childAs<TracingThrownPiece>("c7");
        EXPECT_EQ(corn->x(), 50) << "corn starts at the throw origin";
        EXPECT_EQ(corn->y(), 400);
        EXPECT_EQ(corn->numberText(), "7");
        EXPECT_EQ(corn->shadow(), yard->childByName("s7"));
        EXPECT_GE(corn->flightTime(), 0.75);
        EXPECT_LT(corn->flightTime(), 1.25);
        EXPECT_LT(corn->delay(), 0.1);
        // The spin goal is one whole turn either way from the drawn 30 degrees, so 390 or -330.
        // Both amount to 30 again, which is why the landing check below can expect the drawn
        // rotation.
        EXPECT_EQ(std::abs(corn->spinTarget() - 30), 360);
        // This piece is drawn at (500, 300), so the offset start is (600, 200). The seed "c3",
        // drawn at x 600, starts at 700 by the same rule.
        rt::Clip* v2 = yard->childByName("d12");
        EXPECT_EQ(v2->x(), 600) << "the others start 100 right and 100 up of their place";
        EXPECT_EQ(v2->y(), 200);
        EXPECT_TRUE(yard->childByName("s12")->isVisible()) << "thrown, the piece shows its shadow";
        EXPECT_EQ(yard->childByName("c3")->x(), 700);
        EXPECT_EQ(yard->childByName("c4")->x(), 50) << "the second seed starts at the throw origin";

        // Nine frames, or 300 ms, lie beyond the 0.1 s limit on the delay and well short of the
        // 0.75 s minimum flight, so the piece is caught in the air.
        seconds(0.25);
        EXPECT_EQ(v2->y(), 200) << "the rise goes to the height it starts at: sideways only";
        EXPECT_LT(v2->x(), 600);

        // With the nine frames before, 52 frames or about 1.73 s have passed. The longest case,
        // just under 0.1 s of delay and 1.25 s of flight, ends before 1.35 s.
        seconds(1.4);
        struct Landing {
            const char* piece;
            const char* shadow;
            double x, y, rotation;
        };
        for (const Landing l : {Landing{"c7", "s7", 300.5, 200.25, 30}, Landing{"d12", "s12", 500, 300, -40},
                                Landing{"c3", "s3", 600, 500, 170}, Landing{"c4", "s4", 700, 450, 0}}) {
            SCOPED_TRACE(l.piece);
            rt::Clip* p = yard->childByName(l.piece);
            // Position is compared exactly, even for the fractional 300.5 and 200.25, so a landing
            // must set the drawn values and not merely come near them. Rotation gets a tolerance
            // since it passes through a whole turn.
            EXPECT_EQ(p->x(), l.x);
            EXPECT_EQ(p->y(), l.y);
            EXPECT_NEAR(p->rotation(), l.rotation, 1e-9);
            rt::Clip* s = yard->childByName(l.shadow);
            EXPECT_EQ(s->x(), l.x);
            EXPECT_EQ(s->y(), l.y);
        }
        // Both kinds of seed rest on one of frames 2 to 5 of their five, so frame 1 is not a look
        // a landed seed may have.
        for (const char* seed2 : {"c3", "c4"}) {
            const int look = yard->childByName(seed2)->currentFrame();
            EXPECT_GE(look, 2);
            EXPECT_LE(look, 5);
        }
        root->removeChild(yard);
        frames(1);
    }
}

// The sound must not depend on the piece still being on the stage. The yard goes at 567 ms, before
// the shortest flight of 0.75 s could end, and the two clicks of "c7" and "d12" still come within
// the next ten frames.
TEST_F(TracingEffectsTest, CornClicksAsItLandsEvenWhenTakenAwayFirst) {
    rt::Clip* yard = drawn("Yard");
    yard->stop();
    // Reading the list also empties it, so this call discards whatever the showing of the yard
    // played.
    sounds();
    frames(17);  // 567 ms
    EXPECT_TRUE(sounds().empty());
    root->removeChild(yard);
    frames(10);  // 900 ms
    EXPECT_EQ(sounds(), (std::vector<std::string>{"mp3s/soundfx/marble_drop.mp3@0.4", "mp3s/soundfx/marble_drop.mp3@0.4"}))
        << "one click for each corn piece, none for the seeds";
}

// Missing neighbours are reported and otherwise tolerated. With no origin to start from, "c9"
// begins on its own drawn x of 120, and the later checks find it and "c5" in their places.
TEST_F(TracingEffectsTest, APieceWithoutItsShadowOrOriginSaysSoAndLandsFromItsDrawnPlace) {
    debugLines();
    rt::Clip* yard = drawn("LonelyYard");
    auto lines = debugLines();
    // Each line is searched for on its own, so neither the order of the messages nor additional
    // ones matter.
    for (const char* line : {"no throwFromMC for c9", "no shadow for c9", "no throwFromMC for c5", "no shadow for c5"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    EXPECT_EQ(yard->childByName("c9")->x(), 120);
    seconds(1.3);
    EXPECT_EQ(yard->childByName("c9")->x(), 120);
    EXPECT_EQ(yard->childByName("c9")->y(), 80);
    EXPECT_EQ(yard->childByName("c5")->y(), 180);
}

// Five unrelated clips share one timeline here, so the waits add up: each block of checks is
// placed after the clip it concerns has finished. By the star's checks 84 frames have passed, or
// 2.8 s.
TEST_F(TracingEffectsTest, LooksFlightsAndLoopsOfTheSmallPieces) {
    for (std::uint64_t seed : {2u, 8u, 31u}) {
        SCOPED_TRACE(seed);
        rt::random().seed(seed);
        rt::Clip* leaf = drawn("Leaf");
        rt::Clip* frosting = drawn("Frosting", 0, 0, 0.5, 0.5);
        rt::Clip* falling = drawn("FallingLeaf", 10.6, -20.9);
        rt::Clip* star = drawn("Star", 400, 300);
        rt::Clip* worm = drawn("Worm");
        EXPECT_GE(leaf->currentFrame(), 1);
        EXPECT_LE(leaf->currentFrame(), 6);
        EXPECT_FALSE(leaf->isPlaying());
        EXPECT_EQ(frosting->scaleX(), 0);
        EXPECT_LE(std::abs(frosting->rotation()), 2.5);
        EXPECT_EQ(falling->y(), -450);
        EXPECT_EQ(star->alpha(), 0);
        EXPECT_LE(std::abs(star->x() - 400), 100);
        const int phase = worm->currentFrame();
        EXPECT_GE(phase, 1);
        EXPECT_LE(phase, 50);
        // The five clips together play a single sound when shown. As the list is emptied by
        // reading, a sound played later in one round would also fail this check in the next round.
        EXPECT_EQ(sounds(), std::vector<std::string>{"mp3s/soundfx/bubble.mp3@0.4"});

        seconds(0.2);
        EXPECT_EQ(frosting->scaleX(), 1) << "to full size whatever it was drawn at";
        EXPECT_EQ(frosting->scaleY(), 1);
        seconds(0.3);
        // The drawn place (10.6, -20.9) becomes (10, -20): the fraction is cut off towards zero.
        // Rounding down would give -21, and rounding to the nearest 11 and -21.
        EXPECT_EQ(falling->x(), 10) << "the leaf lands on its place in whole units";
        EXPECT_EQ(falling->y(), -20);
        seconds(2.2);
        EXPECT_EQ(star->x(), 400);
        EXPECT_EQ(star->y(), 300);
        EXPECT_EQ(star->rotation(), 0);
        EXPECT_EQ(star->alpha(), 1);
        // The star's symbol has 40 frames, but the clip stops itself at 34.
        EXPECT_EQ(star->currentFrame(), 34);
        EXPECT_FALSE(star->isPlaying());
        // A worm loop from 2 to 69 is 68 frames long, so 70 more frames take the worm past its
        // jump back at least once, whatever its starting phase.
        frames(70);
        EXPECT_GE(worm->currentFrame(), 2) << "the worm loops from frame 69 to 2, never through 1";
        EXPECT_TRUE(worm->isPlaying());
        for (rt::Clip* c : {leaf, frosting, falling, star, worm}) root->removeChild(c);
        frames(1);
    }
}

// A dust clip starts somewhere in its 114 frames and plays until the next stop, never on into the
// following stretch. Seven seeds are tried so that more than one stretch gets a chance.
TEST_F(TracingEffectsTest, BrushDustRestsOnADrawingOrPlaysOneStretchToItsStop) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u}) {
        SCOPED_TRACE(seed);
        rt::random().seed(seed);
        rt::Clip* art = drawn("DustArt");
        EXPECT_GE(art->currentFrame(), 2) << "never frame 1";
        EXPECT_LE(art->currentFrame(), 5);
        EXPECT_FALSE(art->isPlaying());
        rt::Clip* dust = drawn("Dust");
        const int start = dust->currentFrame();
        // The longest stretches, such as 35 to 54, take 19 steps, so 30 frames bring any of them
        // to rest.
        frames(30);
        const int stops[] = {15, 34, 54, 74, 94, 114};
        // The expected stop is the first one at or after the starting frame: a start at 35 gives
        // 54. The last stop equals the symbol's frame count, so the search finds an entry for
        // every possible start.
        const int rest = *std::find_if(std::begin(stops), std::end(stops), [&](int f) { return f >= start; });
        EXPECT_EQ(dust->currentFrame(), rest);
        EXPECT_FALSE(dust->isPlaying());
        root->removeChild(art);
        root->removeChild(dust);
    }
}

// Smoke and ink are one C++ type with different final sizes. Both start at no size and half
// opacity, and the final size is drawn within a range around 1 for smoke and around 1.4 for ink.
TEST_F(TracingEffectsTest, PuffsGrowFromNothingToAboutTheirSizeTurningALittle) {
    struct Case {
        const char* symbol;
        double lo, hi;
    };
    for (const Case c : {Case{"Smoke", 0.9, 1.1}, Case{"Ink", 1.3, 1.5}}) {
        for (std::uint64_t seed : {3u, 17u}) {
            SCOPED_TRACE(std::string(c.symbol) + " seed " + std::to_string(seed));
            rt::random().seed(seed);
            auto* puff = dynamic_cast<TracingPuff*>(drawn(c.symbol));
            EXPECT_EQ(puff->scaleX(), 0);
            EXPECT_EQ(puff->alpha(), 0.5);
            const double first = puff->rotation();
            EXPECT_FALSE(puff->isPlaying());
            seconds(3.1);
            EXPECT_GE(puff->alpha(), 0.9);
            EXPECT_GE(puff->scaleX(), c.lo);
            EXPECT_LT(puff->scaleX(), c.hi);
            EXPECT_EQ(puff->scaleY(), puff->scaleX());
            // The goal of the turn is compared with the rotation read right after showing, so this
            // bounds the whole turn and not just the part done so far.
            EXPECT_LE(std::abs(puff->targetRotation() - first), 25) << "turned by at most 25 degrees";
            root->removeChild(puff);
        }
    }
}

TEST_F(TracingEffectsTest, ABurstLeavesItsSparklesFadedAndEachPassOverFrameOneMakesFiveMore) {
    auto* big = dynamic_cast<WandSparkleBurst*>(drawn("BigBurst", 300, 300));
    EXPECT_EQ(big->numChildren(), 5);
    // i() stands at the number of sparkles made, and mc() at the last of them, child 4.
    EXPECT_EQ(big->i(), 5);
    EXPECT_EQ(big->mc(), big->childAt(4));
    for (int i = 0; i < 5; ++i) {
        const double s = big->childAt(i)->scaleX();
        EXPECT_GE(s, 1.4);
        EXPECT_LT(s, 2.0);
    }
    auto* looping = dynamic_cast<WandSparkleBurst*>(drawn("Burst", 100, 100));
    // The three-frame burst goes 1, 2, 3 and back to 1, so three frames bring it to its second
    // pass and from 5 sparkles to 10.
    frames(3);
    EXPECT_EQ(looping->numChildren(), 10) << "a burst that loops piles them up: content keeps bursts to one frame";
    seconds(0.4);
    for (int i = 0; i < 5; ++i) {
        // Faded sparkles stay as children at alpha 0; they are not removed. Their x is in the
        // burst's own coordinates, so 75 is measured from its centre and not from the stage.
        EXPECT_EQ(big->childAt(i)->alpha(), 0);
        EXPECT_LE(std::abs(big->childAt(i)->x()), 75);
    }
    EXPECT_EQ(big->numChildren(), 5) << "a burst of one frame makes its sparkles once";
}

// Both leaves take their drawn place as the goal and start above it. The large one is drawn at
// scales 0.5 and 0.8 but starts at 2 on both axes; the small one starts 45 above its place, at 255
// instead of 300.
TEST_F(TracingEffectsTest, LilyPadLeavesDropIntoTheirPlace) {
    rt::Clip* big = drawn("LeafFall", 200, 300, 0.5, 0.8);
    EXPECT_EQ(big->y(), -300);
    EXPECT_EQ(big->scaleX(), 2);
    EXPECT_EQ(big->scaleY(), 2);
    rt::Clip* small = drawn("PadLeaf", 400, 300);
    EXPECT_EQ(small->y(), 255);
    seconds(0.9);
    EXPECT_EQ(big->x(), 200);
    EXPECT_EQ(big->y(), 300);
    EXPECT_EQ(big->scaleX(), 0.5);
    EXPECT_EQ(big->scaleY(), 0.5) << "a leaf placed with unequal scales ends at its horizontal scale";
    EXPECT_EQ(small->x(), 400);
    EXPECT_EQ(small->y(), 300);
    EXPECT_EQ(small->rotation(), 0);
}

// Planes are judged by their signed horizontal scale with the limit at 0.5, and 0.5 itself still
// counts as large.
TEST_F(TracingEffectsTest, PlanesDrawnSmallHideTheirFlagAndLetterAndTheCrowPlaneItsPilot) {
    struct Case {
        double scale;
        bool hides;
    };
    // The case of -0.8 is a mirrored plane: its size is above the limit, but the negative sign
    // puts it below, so it hides its parts as well. The vertical scale is given without the sign
    // and does not decide.
    for (const Case c : {Case{0.4, true}, Case{-0.8, true}, Case{0.5, false}, Case{1, false}}) {
        SCOPED_TRACE(c.scale);
        rt::Clip* crow = drawn("CrowPlane", 0, 0, c.scale, std::abs(c.scale));
        rt::Clip* velka = drawn("VelkaPlane", 0, 0, c.scale, std::abs(c.scale));
        for (rt::Clip* plane : {crow, velka}) {
            EXPECT_EQ(plane->childByName("flagMC")->isVisible(), !c.hides);
            EXPECT_EQ(plane->childByName("letterMC")->isVisible(), !c.hides);
        }
        EXPECT_EQ(crow->childByName("crowActor19")->isVisible(), !c.hides);
        EXPECT_TRUE(crow->childByName("propeller1MC")->isVisible());
        EXPECT_TRUE(velka->childByName("velkaPlane")->isVisible()) << "the children's planes keep their pilots";
        root->removeChild(crow);
        root->removeChild(velka);
    }
}

} // namespace
} // namespace game::test
