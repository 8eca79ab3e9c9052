/*
 * Drives tracing exercises with a simulated pointer and checks how they answer. An exercise
 * gathers its dots in stacking order and accepts only the one that is due; each accepted dot
 * advances the exercise one frame, and the last also resumes the parent level and asks for the
 * lantern. Until the first accepted dot, "but0" pulses through a tween that must end with its
 * original scale restored. A second fixture skips the pointer and calls the step operations of the
 * worm, flower and chalk exercises directly.
 */
#include "TracingTestSupport.hpp"

#include "game/classes/TracingExercise.hpp"
#include "game/levels/tracing/TracingChalkExercise.hpp"
#include "game/levels/tracing/TracingGame_Level11.hpp"
#include "game/levels/tracing/TracingGame_Level8.hpp"

#include "rt/Tween.hpp"

#include <algorithm>

namespace game::test {
namespace {

/// A level of 10 frames standing still, holding an exercise clip of 6 frames whose dots are
/// stacked as the test needs them.
class TracingExerciseTest : public TracingTest {
protected:
    // Each exercise variant sits in a level of its own under the name "exerciseMC". Shuffled
    // stacks "but2" before "but0" and ends with "sunbutton", so name order and stacking order
    // disagree; its "but0" is drawn at 0.7 to show that the pulse respects a drawn scale. Glinting
    // puts a small clip on top of a dot, and NoDots has a child without "but" in its name.
    TracingExerciseTest() {
        addSymbols(R"({"symbols": [
            {"name": "Dot", "frames": 6, "labels": [["selected", 2]],
             "art": [{"kind": "circle", "r": 20, "fill": "#ffffff"}]},
            {"name": "Glint", "art": [{"kind": "circle", "r": 6, "fill": "#ffff00"}]},
            {"name": "DotWithGlint", "frames": 6, "labels": [["selected", 2]],
             "children": [{"symbol": "Glint", "name": "glint"}],
             "art": [{"kind": "circle", "r": 20, "fill": "#ffffff"}]},
            {"name": "Exercise", "class": "TracingGame_Level4", "frames": 6, "children": [
                {"symbol": "Dot", "name": "but0", "x": 100, "y": 100},
                {"symbol": "Dot", "name": "but1", "x": 200, "y": 100},
                {"symbol": "Dot", "name": "but2", "x": 300, "y": 100}]},
            {"name": "Shuffled", "class": "TracingGame_Level4", "frames": 6, "children": [
                {"symbol": "Dot", "name": "but2", "x": 100, "y": 100},
                {"symbol": "Dot", "name": "but0", "x": 200, "y": 100, "scaleX": 0.7, "scaleY": 0.7},
                {"symbol": "Glint", "name": "sunbutton", "x": 300, "y": 100}]},
            {"name": "Glinting", "class": "TracingGame_Level4", "frames": 6, "children": [
                {"symbol": "DotWithGlint", "name": "but0", "x": 100, "y": 100}]},
            {"name": "NoDots", "class": "TracingGame_Level4", "frames": 6, "children": [
                {"symbol": "Glint", "name": "sun", "x": 100, "y": 100}]},
            {"name": "Level", "frames": 10, "children": [{"symbol": "Exercise", "name": "exerciseMC"}]},
            {"name": "ShuffledLevel", "frames": 10, "children": [{"symbol": "Shuffled", "name": "exerciseMC"}]},
            {"name": "GlintingLevel", "frames": 10, "children": [{"symbol": "Glinting", "name": "exerciseMC"}]},
            {"name": "NoDotsLevel", "frames": 10, "children": [{"symbol": "NoDots", "name": "exerciseMC"}]}
        ]})");
        story(4);
    }
    /// Shows a level standing at its tracing stop, and gives its exercise.
    TracingExercise* show(const char* level = "Level") {
        // The level is stopped before it is shown, so a later isPlaying() can only come from the
        // exercise resuming it. Sounds and debug lines of the showing are thrown away, which lets
        // tests compare whole lists afterwards.
        auto l = make(level);
        l->stop();
        m_level = l.get();
        root->addChild(l);
        sounds();
        debugLines();
        return m_level->childAs<TracingExercise>("exerciseMC");
    }
    void over(TracingExercise* e, const char* dot) {
        // Leave everything first, so the move enters the dot.
        moveTo({900, 700});
        // The dot answers to the pointer entering it, so a move from one point of the dot to
        // another would not count. Coming from (900, 700), away from the dots, makes every call a
        // fresh entry.
        moveTo(centre(*e->childByName(dot)));
    }
    rt::Clip* m_level = nullptr;
};

// The exercise starts on frame 1 and gains one frame per accepted dot, so three dots end on frame
// 4 of 6. Early, repeated and late passes must leave frame, sounds and events untouched.
TEST_F(TracingExerciseTest, DotsCountOnlyInTheirOrderEachMovingThePictureOneStep) {
    ActivityEvents events;
    TracingExercise* e = show();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->dots().size(), 3u);

    over(e, "but1");
    over(e, "but2");
    EXPECT_EQ(e->currentFrame(), 1) << "dots not yet due are ignored";
    EXPECT_TRUE(sounds().empty());

    over(e, "but0");
    EXPECT_EQ(e->currentFrame(), 2);
    EXPECT_FALSE(e->isPlaying()) << "a step advances one frame and stays there";
    EXPECT_EQ(e->childByName("but0")->currentFrame(), 2) << "the dot plays \"selected\"";
    EXPECT_EQ(sounds(), std::vector<std::string>{"mp3s/soundfx/tink1.mp3@0.4"});
    over(e, "but0");
    EXPECT_EQ(e->currentFrame(), 2) << "a dot already reached does nothing";

    over(e, "but1");
    // With two of three dots done the level must still stand; resuming it here would leave the
    // exercise unfinished.
    EXPECT_FALSE(m_level->isPlaying());
    over(e, "but2");
    EXPECT_EQ(e->currentFrame(), 4);
    // Reading the sounds after "but0" emptied the list, so this holds one tink for "but1", one for
    // "but2" and then the sparkle that marks the end.
    EXPECT_EQ(sounds(), (std::vector<std::string>{"mp3s/soundfx/tink1.mp3@0.4", "mp3s/soundfx/tink1.mp3@0.4",
                                                  "mp3s/soundfx/sparkle.mp3@0.4"}));
    EXPECT_TRUE(m_level->isPlaying()) << "the last dot resumes the level";
    EXPECT_EQ(events.count(GameLogic::ON_LANTERN_LEVEL_UP_REQUESTED), 1);

    for (const char* dot : {"but0", "but1", "but2"}) over(e, dot);
    EXPECT_EQ(e->currentFrame(), 4);
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(events.count(GameLogic::ON_LANTERN_LEVEL_UP_REQUESTED), 1) << "the lantern rises once";
}

// Two rules meet here. The order to trace is the stacking order, so "but2" comes first, while the
// pulsing dot is picked by the name "but0". A name counts as a dot when it contains "but"
// anywhere, as "sunbutton" does.
TEST_F(TracingExerciseTest, TheStackingOrderDecidesAndAnyChildNamedButIsADot) {
    TracingExercise* e = show("ShuffledLevel");
    ASSERT_EQ(e->dots().size(), 3u);
    EXPECT_EQ(e->dots()[0]->name(), "but2");
    EXPECT_EQ(e->dots()[2]->name(), "sunbutton");
    EXPECT_EQ(e->firstDot(), e->childByName("but0")) << "\"but0\" pulses though it is not the first to trace";
    // "but0" is second in the stack, so passing it first changes nothing although it is the one
    // pulsing.
    over(e, "but0");
    EXPECT_EQ(e->currentFrame(), 1);
    over(e, "but2");
    EXPECT_EQ(e->currentFrame(), 2);
    EXPECT_EQ(e->firstDot(), nullptr) << "the first right dot stops the pulse, whichever it is";
    // The pulse ends at the drawn 0.7, not at 1.
    EXPECT_DOUBLE_EQ(e->childByName("but0")->scaleX(), 0.7);
}

// The glint has radius 6 and the dot radius 20. The dot's centre therefore hits the glint, while
// (0, 15) lies outside the glint but still on the dot, where the same pointer movement counts.
TEST_F(TracingExerciseTest, APassOverAClipInsideADotDoesNotCount) {
    TracingExercise* e = show("GlintingLevel");
    rt::Clip* dot = e->childByName("but0");
    moveTo(centre(*dot));  // onto the glint
    EXPECT_EQ(e->currentFrame(), 1);
    moveTo(dot->localToGlobal({0, 15}));  // onto the dot's own drawing
    EXPECT_EQ(e->currentFrame(), 2);
}

// The limits come from the drawn scale: 1 to 2 in the plain level and 0.7 to 1.4 in the shuffled
// one. One leg lasts about half a second, so the samples after 16 and 31 frames fall just behind
// the two turning points.
TEST_F(TracingExerciseTest, TheFirstDotPulsesBetweenItsSizeAndTwiceItUntilTheFirstRightDot) {
    struct Case {
        const char* level;
        double scale;
    };
    for (const Case c : {Case{"Level", 1.0}, Case{"ShuffledLevel", 0.7}}) {
        SCOPED_TRACE(c.level);
        TracingExercise* e = show(c.level);
        rt::Clip* first = e->childByName("but0");
        ASSERT_EQ(e->firstDot(), first);
        EXPECT_DOUBLE_EQ(e->firstDotMinScale(), c.scale);
        EXPECT_DOUBLE_EQ(e->firstDotMaxScale(), 2 * c.scale);
        frames(16);  // past the first leg: growing has turned to shrinking
        EXPECT_GT(first->scaleX(), 1.9 * c.scale);
        EXPECT_LT(first->scaleX(), 2 * c.scale);
        EXPECT_DOUBLE_EQ(first->scaleY(), first->scaleX());
        frames(15);  // past the second leg: growing again
        EXPECT_GT(first->scaleX(), c.scale);
        EXPECT_LT(first->scaleX(), 1.1 * c.scale);
        // Seven more frames carry the dot well away from its small end, so the checks after the
        // removal can tell a restored scale from one that was there by chance.
        frames(7);
        root->removeChild(m_level);
        EXPECT_DOUBLE_EQ(first->scaleX(), c.scale) << "leaving the stage stops the pulse and gives the size back";
        EXPECT_DOUBLE_EQ(first->scaleY(), c.scale);
        EXPECT_FALSE(rt.stage().tweens().isTweening(*first));
        frames(1);
    }
}

// The pulse has to be removed as well as the scale reset, since a tween left running would
// overwrite the scale on the next frame. The debug line must appear once, so the removal is not
// repeated.
TEST_F(TracingExerciseTest, ReachingTheFirstDotSnapsItBackToItsSizeWhateverThePulseReached) {
    TracingExercise* e = show();
    rt::Clip* first = e->childByName("but0");
    frames(7);
    EXPECT_GT(first->scaleX(), 1.2);
    over(e, "but0");
    EXPECT_DOUBLE_EQ(first->scaleX(), 1);
    EXPECT_DOUBLE_EQ(first->scaleY(), 1);
    EXPECT_FALSE(rt.stage().tweens().isTweening(*first));
    const auto lines = debugLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "removing first dot tween"), 1);
}

// With no dots there is no last dot, so nothing can resume the level; it is not treated as an
// exercise already complete. The child "sun" does not even get a pointer listener.
TEST_F(TracingExerciseTest, AnExerciseWithoutDotsWaitsAndTheLevelStaysAtItsStop) {
    TracingExercise* e = show("NoDotsLevel");
    EXPECT_TRUE(e->dots().empty());
    EXPECT_EQ(e->firstDot(), nullptr);
    over(e, "sun");
    frames(30);
    EXPECT_EQ(e->currentFrame(), 1);
    EXPECT_FALSE(m_level->isPlaying());
    EXPECT_FALSE(e->childByName("sun")->hasEventListener(rt::PointerEvent::OVER));
}

TEST_F(TracingExerciseTest, ShownAgainItKeepsItsPlaceAndGathersItsDotsOnce) {
    TracingExercise* e = show();
    over(e, "but0");
    // This handle keeps the exercise alive between removal and re-adding, when the level no longer
    // holds it.
    auto held = e->handle();
    m_level->removeChild(e);
    m_level->addChild(held);
    // Progress survives leaving the stage: the due dot is still index 1 and the picture still on
    // frame 2, so tracing goes on with "but1".
    EXPECT_EQ(e->currentDotIndex(), 1);
    EXPECT_EQ(e->currentFrame(), 2);
    sounds();
    over(e, "but1");
    EXPECT_EQ(e->currentFrame(), 3);
    EXPECT_EQ(sounds().size(), 1u) << "one listener per dot, however often the clip is shown";
}

/// The step operations of the worm, flower and chalk exercises, on eight dots stacked in name
/// order, turned by 10 degrees each.
class ExerciseStepTest : public TracingTest {
protected:
    // Dot i stands at x = 100 + 80 * i, y = 300, turned by 10 * i degrees, so "but2" is at 260
    // with 20 degrees and "but6" at 580. There is no worm 5, which gives the missing-worm case.
    ExerciseStepTest() {
        std::string dots, worms, flowers;
        for (int i = 0; i < 8; ++i) {
            const std::string n = std::to_string(i);
            dots += R"({"symbol": "Dot", "name": "but)" + n + R"(", "x": )" + std::to_string(100 + 80 * i) +
                    R"(, "y": 300, "rotation": )" + std::to_string(10 * i) + "},";
            if (i != 5) worms += R"({"symbol": "Dot", "name": "w)" + n + R"(", "x": 50, "y": 600},)";
            flowers += R"({"symbol": "Dot", "name": "flower)" + n + R"(", "x": 900, "y": 600},)";
        }
        // The lists end their JSON arrays, so their last comma has to go. The dots keep theirs
        // because worms or flowers follow them.
        worms.pop_back();
        flowers.pop_back();
        addSymbols(R"({"symbols": [
            {"name": "Dot", "frames": 3, "labels": [["selected", 2]], "art": [{"kind": "circle", "r": 10}]},
            {"name": "Art", "frames": 30, "labels": [["_1", 2], ["_2", 10], ["_3", 20]]},
            {"name": "Worms", "class": "TracingGame_Level8", "frames": 10, "children": [)" + dots + worms + R"(]},
            {"name": "Flowers", "class": "TracingGame_Level11", "frames": 10, "children": [)" + dots + flowers + R"(]},
            {"name": "Chalk", "class": "TracingGame_Level13", "frames": 10, "children": [{"symbol": "Art", "name": "artMC"}]}
        ]})");
    }
};

TEST_F(ExerciseStepTest, AWormFliesOntoItsDotEndingAtTheDotsRotationLess270) {
    auto* e = place<TracingGame_Level8>("Worms");
    e->moveWormAtIndex(2);
    frames(22);
    rt::Clip* worm = e->childByName("w2");
    EXPECT_EQ(worm->x(), 260);
    EXPECT_EQ(worm->y(), 300);
    // 20 - 270 is -250, outside the range of -180 to 180 in which a clip reports its rotation, so
    // it reads as 110.
    EXPECT_NEAR(worm->rotation(), 20 - 270 + 360, 1e-9);
}

// Index 5 has a dot but no worm, while 8 and -1 lie outside the eight dots. The two situations
// give different messages, and neither stops the program.
TEST_F(ExerciseStepTest, AMissingWormOrAnIndexOutsideTheListsIsADebugLine) {
    auto* e = place<TracingGame_Level8>("Worms");
    debugLines();
    e->moveWormAtIndex(5);
    e->moveWormAtIndex(8);
    e->moveWormAtIndex(-1);
    EXPECT_EQ(debugLines(), (std::vector<std::string>{"no worm for but5", "no worm dot 8", "no worm dot -1"}));
}

TEST_F(ExerciseStepTest, AFlowerSpinsOntoItsDotByADrawnTurn) {
    auto* e = place<TracingGame_Level11>("Flowers");
    // The seed is set after the exercise is placed and right before the move, so the flower's spin
    // is the first number drawn. The reference generator with the same seed then predicts it; an
    // extra draw in between would break the match.
    rt::random().seed(40);
    rt::Random reference(40);
    const double spin = reference.real(360, 720);
    e->moveFlower(6);
    frames(28);
    rt::Clip* flower = e->childByName("flower6");
    EXPECT_EQ(flower->x(), 580);
    EXPECT_EQ(flower->y(), 300);
    // The spin lies between 360 and 720 and is folded into -180 to 180: 500 reads as 140, and 600,
    // which leaves 240, reads as -120. The dot's own 60 degrees play no part.
    EXPECT_NEAR(flower->rotation(), spin - 360 > 180 ? spin - 720 : spin - 360, 1e-9);
    debugLines();
    e->moveFlower(8);
    EXPECT_EQ(debugLines(), std::vector<std::string>{"no flower or dot 8"});
}

// The number becomes a label with an underscore, so 2 means "_2" at frame 10. A number without a
// label leaves the art where it is.
TEST_F(ExerciseStepTest, ChalkPlaysItsArtFromTheNumberedLabel) {
    auto* e = place<TracingChalkExercise>("Chalk");
    rt::Clip* art = e->childByName("artMC");
    e->moveChalk(2);
    EXPECT_EQ(art->currentFrame(), 10);
    EXPECT_TRUE(art->isPlaying());
    e->moveChalk(4);  // no such label
    EXPECT_EQ(art->currentFrame(), 10);
}

} // namespace
} // namespace game::test
