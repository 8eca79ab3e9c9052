/*
 * Plays the drag and drop of a gap's tiles with posted pointer events and checks positions,
 * scales, alphas, sounds and the level's progress over time. The exercise joins on frame 10 of its
 * level, its tiles pop up, and only when they open can a press start a drag. A release then leads
 * one of three ways: off the gap the tile slides back, on the gap a wrong tile is refused and
 * closed, and the right one snaps in and sends the level on. Times are turned into frames with
 * ticks(), so the order and number of frames() calls matter in each test.
 */
#include "MissingLetterTestSupport.hpp"

#include <cmath>

namespace game::test {
namespace {

// The centre of the gap on the stage, and the place where the right tile comes to rest.
constexpr rt::Point GAP{500, 200};
// One frame at 30 a second, about 33.3 ms; it serves as the tolerance for events that can only be
// seen at a frame's end.
constexpr double TICK_MS = 1000.0 / 30;
constexpr const char* POP = "mp3s/soundfx/pop1b.mp3";
// The voice follows the letter, so letter 2 gives the cow although the actor in the slot comes
// from lion().
constexpr const char* NO_VOICE = "mp3s/voiceover/generic/animal/animal_no_sound_2_cow.mp3";

class MissingLetterExerciseTest : public MissingLetterTest {
protected:
    /// The letter's first gap on the stage with its tiles open (letter 2: tile 1 is right).
    MissingLetterExercise& openGap(int letter = 2) {
        enter(letter);
        level->setCharacterActor(lion());
        untilOpen();
        MissingLetterExercise* e = exercise();
        EXPECT_TRUE(e && e->butMCs().front()->isPointerEnabled());
        return *e;
    }
    // Gives where the tile is now; it must be asked again after the tile has moved.
    rt::Point at(const std::string& tileName) { return centre(*tile(tileName)); }
    // Compares the tile's own coordinates, with a small tolerance for the rounding that a finished
    // slide can leave.
    bool isAt(const std::string& tileName, double x, double y) {
        const rt::Clip* t = tile(tileName);
        return std::abs(t->x() - x) < 1e-6 && std::abs(t->y() - y) < 1e-6;
    }
};

TEST_F(MissingLetterExerciseTest, TilesPopUpOneAfterAnotherWithABubbleAndOpenWhenTheLastHasGrown) {
    struct Case {
        const char* level;
        int letter;
        double firstPopUp, open;
        int tiles;
    };
    // Tiles start 0.2 s apart and the last takes 0.4 s to grow before all open. Three tiles from
    // 2.3 s start at 2.3, 2.5 and 2.7 and open at 3.1; five tiles start their last at 3.1 and open
    // at 3.5.
    const Case cases[] = {
        {"TestLevel", 2, 2.3, 3.1, 3},
        {"TestLevelPart2", 2, 1.0, 1.8, 3},
        {"TestLevel5", 7, 2.3, 3.5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        enter(c.letter, c.level);
        frames(9);  // the exercise joins with the level's frame 10
        MissingLetterExercise* e = level->childAs<MissingLetterExercise>(c.level == std::string("TestLevelPart2") ? "mlg_2_3_part2" : "ex");
        ASSERT_TRUE(e);
        // Times are measured from the frame on which the exercise joined, not from the level's
        // entry.
        const double entered = rt.stage().time();
        rt::Clip* first = e->butMCs().front();
        EXPECT_EQ(first->alpha(), 0);
        EXPECT_EQ(first->scaleX(), 0.6);
        std::vector<double> bubbles;
        double opened = -1;
        // Ends on the frame the first tile opens, or after 150 frames, about 5 s, in which case
        // opened stays -1 and the check below fails.
        for (int i = 0; i < 150 && opened < 0; ++i) {
            const int before = count(BUBBLE);
            frames(1);
            const double t = (rt.stage().time() - entered) / 1000;
            if (count(BUBBLE) > before) bubbles.push_back(t);
            if (opened < 0 && first->isPointerEnabled()) opened = t;
        }
        ASSERT_EQ(int(bubbles.size()), c.tiles);
        for (int i = 0; i < c.tiles; ++i) EXPECT_NEAR(bubbles[std::size_t(i)], c.firstPopUp + 0.2 * i, TICK_MS / 1000 + 1e-9);
        EXPECT_NEAR(opened, c.open, TICK_MS / 1000 + 1e-9);
        for (rt::Clip* t : e->butMCs()) {
            EXPECT_EQ(t->alpha(), 1);
            EXPECT_TRUE(t->isPointerEnabled());
            EXPECT_FALSE(t->isChildPointerEnabled());
        }
        level->removeFromParent();
    }
}

TEST_F(MissingLetterExerciseTest, APressBeforeTheTilesOpenDoesNothing) {
    enter(2);
    // 2.9 s after joining, all three tiles have started to pop up but do not open until 3.1 s.
    frames(9 + ticks(2.9));
    const rt::Point p = at("but2_2");
    drag(p, GAP);
    EXPECT_EQ(count(POP), 0);
    EXPECT_TRUE(isAt("but2_2", 500, 550));
}

TEST_F(MissingLetterExerciseTest, TheRightTilePulsesTenSecondsAfterTheTilesOpenUntilATileIsPressed) {
    MissingLetterExercise& e = openGap();
    MissingLetterExerciseButton* right = tile("but1_2");
    // Just short of the ten seconds nothing has grown; the 1.2 s sampled after it takes in the
    // pulse's largest size.
    frames(ticks(9.9));
    EXPECT_EQ(right->scaleX(), 1);
    double largest = 1;
    for (int i = 0; i < ticks(1.2); ++i) {
        frames(1);
        largest = std::max(largest, right->scaleX());
    }
    EXPECT_NEAR(largest, 1.15, 0.02) << "the pulse grows to 1.15";
    EXPECT_EQ(right->scaleX(), right->scaleY());

    // A press on another tile stops the pulse where it is; the release sets the right tile back to 1.
    rt.stage().postPointerDown(at("but3_2"));
    frames(1);
    // The scale is whatever the pulse had reached, so the test compares it with itself ten frames
    // later rather than with a fixed number.
    const double held = right->scaleX();
    frames(10);
    EXPECT_EQ(right->scaleX(), held);
    rt.stage().postPointerUp({100, 100});
    frames(1);
    EXPECT_EQ(right->scaleX(), 1);
    EXPECT_TRUE(e.isHintTimerRunning()) << "a drop elsewhere waits for the hint again";
}

TEST_F(MissingLetterExerciseTest, ATileDroppedOffTheGapSlidesBackStaysOpenAndTheHintWaitStartsAgain) {
    MissingLetterExercise& e = openGap();
    MissingLetterExerciseButton* t = tile("but2_2");
    rt.stage().postPointerDown(at("but2_2"));
    frames(1);
    EXPECT_EQ(count(POP), 1);
    EXPECT_EQ(e.childAt(e.numChildren() - 1), t) << "the held tile is brought to the front";
    rt.stage().postPointerMove({200, 400});
    frames(ticks(0.3));
    EXPECT_NEAR(t->scaleX(), 1.2, 1e-9) << "it grows while held";
    EXPECT_NEAR(t->x(), 200, 1e-9);
    rt.stage().postPointerUp({200, 400});
    frames(ticks(0.5) + 1);
    EXPECT_TRUE(isAt("but2_2", 500, 550));
    EXPECT_NEAR(t->scaleX(), 1, 1e-9);
    EXPECT_TRUE(t->isOpen());
    EXPECT_EQ(MissingLetterGameMC::exercisesCompleted(), 0);

    // About 0.53 s have passed since the release, so this reaches some 9.93 s, just before the
    // hint. The next half second crosses the ten, which shows that the wait counts from the
    // release and not from the end of the slide.
    frames(ticks(9.4));
    EXPECT_EQ(tile("but1_2")->scaleX(), 1) << "the wait for the hint began at the release";
    frames(ticks(0.5));
    EXPECT_GT(tile("but1_2")->scaleX(), 1);
}

TEST_F(MissingLetterExerciseTest, AWrongTileOnTheGapIsRefusedSlidesBackAndStaysClosed) {
    MissingLetterExercise& e = openGap();
    drag(at("but2_2"), GAP);
    MissingLetterExerciseButton* t = tile("but2_2");
    EXPECT_EQ(t->currentLabel(), "wrong");
    EXPECT_FALSE(t->isOpen());
    EXPECT_EQ(lion()->currentLabel(), "incorrect");
    EXPECT_EQ(lion()->headMC()->currentLabel(), "shakeFacingLeft");
    EXPECT_EQ(played().back(), NO_VOICE);
    EXPECT_EQ(level->currentFrame(), 20) << "the level waits on";
    EXPECT_TRUE(e.isHintTimerRunning());
    frames(ticks(0.5));
    EXPECT_TRUE(isAt("but2_2", 500, 550)) << "back to its own start";
    EXPECT_NEAR(t->scaleX(), 1, 1e-9);

    // Closes the second wrong tile as well, so the right tile should be the only one left open.
    drag(at("but3_2"), GAP);
    drag(at("but2_2"), GAP);  // closed: nothing moves
    frames(ticks(0.5));
    EXPECT_TRUE(isAt("but2_2", 500, 550));
    std::vector<std::string> open;
    for (rt::Clip* c : e.butMCs())
        if (c->isPointerEnabled()) open.push_back(c->name());
    EXPECT_EQ(open, std::vector<std::string>{"but1_2"});
    EXPECT_EQ(MissingLetterGameMC::exercisesCompleted(), 0);
}

TEST_F(MissingLetterExerciseTest, TheRightTileShowsTheGapsDrawingFromTheStartSnapsInAndTheLevelPlaysItsPraise) {
    // Letter 2's third gap wants tile 3 with the second drawing 103.
    enter(2);
    level->setCharacterActor(lion());
    // Marked before the exercise joins on frame 10, because the tiles take their drawings for the
    // current gap as it joins. Row 1, 2, 103 makes this the third and last gap, so the drop also
    // moves the lantern.
    MissingLetterGameMC::markExerciseComplete();
    MissingLetterGameMC::markExerciseComplete();
    LanternCount lanterns;
    frames(9);  // the exercise joins with the level's frame 10
    MissingLetterExercise& e = *exercise();
    EXPECT_EQ(e.letterArtMC()->currentFrame(), 103);
    // In the tray the right tile already reads as in the gap; the others show their own drawing.
    MissingLetterExerciseButton* t = tile("but3_2");
    EXPECT_EQ(t->letterArtMC()->currentFrame(), 103);
    EXPECT_EQ(tile("but1_2")->letterArtMC()->currentFrame(), 1);
    EXPECT_EQ(tile("but2_2")->letterArtMC()->currentFrame(), 2);
    frames(ticks(3.1) + 1);

    drag(at("but3_2"), GAP);
    EXPECT_EQ(level->currentLabel(), "done3");
    EXPECT_TRUE(level->isPlaying());
    EXPECT_EQ(t->currentLabel(), "correct");
    EXPECT_EQ(t->letterArtMC()->currentFrame(), 103);
    EXPECT_EQ(e.correctAnswerBut(), t);
    EXPECT_EQ(MissingLetterGameMC::exercisesCompleted(), 3);
    EXPECT_EQ(lanterns.count, 1);
    EXPECT_EQ(played().back(), "mp3s/soundfx/playful_reveal_melodic_06.mp3");
    for (rt::Clip* c : e.butMCs()) EXPECT_FALSE(c->isPointerEnabled()) << c->name() << " can no longer be grabbed";
    EXPECT_FALSE(e.isHintTimerRunning());

    frames(14);  // 0.5 s after the release
    EXPECT_TRUE(isAt("but3_2", 500, 200)) << "in the gap";
    // Tile 1 fades from 0.6 s, tile 2 from 0.8 s; the clip from 1.4 s to 1.9 s.
    frames(10);
    EXPECT_GT(tile("but1_2")->alpha(), 0);
    EXPECT_GT(tile("but2_2")->alpha(), tile("but1_2")->alpha());
    EXPECT_LT(tile("but2_2")->alpha(), 1);
    // The 25 are the frames already run since the release: 1 in the drag, 14 and 10. That brings
    // the total just past 1.9 s, when the clip's fade has ended.
    frames(ticks(1.9) - 25 + 1);
    EXPECT_EQ(tile("but1_2")->alpha(), 0);
    EXPECT_EQ(tile("but2_2")->alpha(), 0);
    // The right tile keeps its own alpha and disappears only with the clip around it.
    EXPECT_EQ(t->alpha(), 1);
    EXPECT_EQ(e.alpha(), 0);
}

TEST_F(MissingLetterExerciseTest, ADropThatTouchesTheGapOnlyByACornerCounts) {
    openGap();
    // The tile is 80 x 80 and the gap 100 x 80 about (500, 200).
    drag(at("but1_2"), {500 - 100, 200 - 90});
    EXPECT_EQ(level->currentFrame(), 20) << "beside the gap";
    // Gives the missed tile time to finish its 0.5 s slide, so the next drag picks it up from the
    // tray.
    frames(ticks(0.6));
    drag(at("but1_2"), {500 - 89, 200 - 79});
    EXPECT_EQ(level->currentLabel(), "done1") << "over it by a corner";
}

TEST_F(MissingLetterExerciseTest, ADragEndsOnAReleaseAnywhereAlsoOutsideTheWindow) {
    MissingLetterExercise& e = openGap();
    for (bool outside : {false, true}) {
        SCOPED_TRACE(outside ? "outside the window" : "over the animal");
        rt.stage().postPointerDown(at("but3_2"));
        frames(1);
        rt.stage().postPointerMove(centre(*lion()));
        frames(1);
        if (outside)
            rt.stage().postPointerUpOutside();
        else
            rt.stage().postPointerUp(centre(*lion()));
        frames(1);
        // A pointer move after the release would drag the tile along if the drag were still on.
        rt.stage().postPointerMove({100, 100});
        frames(ticks(0.6));
        EXPECT_TRUE(isAt("but3_2", 700, 550)) << "not stuck to the pointer";
        EXPECT_NEAR(tile("but3_2")->scaleX(), 1, 1e-9);
        EXPECT_TRUE(e.isHintTimerRunning());
    }
}

TEST_F(MissingLetterExerciseTest, ATileGrabbedWhileSlidingBackStopsAndFollowsThePointer) {
    openGap();
    rt.stage().postPointerDown(at("but2_2"));
    frames(1);
    rt.stage().postPointerMove({200, 300});
    frames(1);
    rt.stage().postPointerUp({200, 300});
    // 0.2 s into a slide of 0.5 s, so the tile is between the pointer's x of 200 and its start at
    // 500.
    frames(ticks(0.2));
    MissingLetterExerciseButton* t = tile("but2_2");
    const rt::Point halfway = centre(*t);
    EXPECT_GT(t->x(), 200);
    EXPECT_LT(t->x(), 500);
    rt.stage().postPointerDown(halfway);
    frames(1);
    const double x = t->x();
    frames(5);
    EXPECT_EQ(t->x(), x) << "the slide stopped";
    // The tile moves by the same 50 as the pointer, keeping the point at which it was grabbed.
    rt.stage().postPointerMove({halfway.x + 50, halfway.y});
    frames(1);
    EXPECT_NEAR(t->x(), x + 50, 1e-9);
    rt.stage().postPointerUp({halfway.x + 50, halfway.y});
    frames(ticks(0.6));
    // It returns to its place in the tray, not to the point where it was caught.
    EXPECT_TRUE(isAt("but2_2", 500, 550));
}

TEST_F(MissingLetterExerciseTest, PressingAnotherTileStopsOnlyThePulseNotTheRightTilesSlideBack) {
    openGap();
    drag(at("but1_2"), {200, 300});  // the right tile, dropped beside the gap, slides back
    // The press comes while the right tile is still sliding. Stopping the hint's pulse on that
    // tile must leave its slide running.
    rt.stage().postPointerDown(at("but3_2"));
    frames(ticks(0.6));
    EXPECT_TRUE(isAt("but1_2", 300, 550)) << "the right tile is not left half way";
    rt.stage().postPointerUp({100, 100});
    frames(1);
}

TEST_F(MissingLetterExerciseTest, AGapWithoutItsRightTileSaysSoAndNeverHints) {
    // Letter 14's third gap wants tile 4, which this clip lacks: a fault of the content.
    enter(14);
    for (int i = 0; i < 2; ++i) MissingLetterGameMC::markExerciseComplete();  // gap 3 wants tile 4
    frames(9);
    EXPECT_EQ(rt.takeDebugLines().front(), "no tile answers gap 3 in ex");
    // 3.1 s would open the tiles, and 12 s more would pass the ten second wait, so a hint would
    // have shown in this time.
    frames(ticks(3.1) + ticks(12));
    for (rt::Clip* c : exercise()->butMCs()) EXPECT_EQ(c->scaleX(), 1);
    EXPECT_FALSE(exercise()->isHintTimerRunning());
    drag(at("but1_2"), GAP);
    EXPECT_EQ(tile("but1_2")->currentLabel(), "wrong");
}

TEST_F(MissingLetterExerciseTest, AnExerciseThatLeavesWhilePoppingUpOpensNothing) {
    enter(2);
    // At 2.4 s the first tile is growing and the other two, due at 2.5 and 2.7, have not begun.
    frames(9 + ticks(2.4));
    // The handle keeps the exercise alive after its level is gone, so its tiles can be read once
    // the opening time of 3.1 s has passed.
    auto held = exercise()->handle();
    level->removeFromParent();
    frames(ticks(1.5));
    for (rt::Clip* c : static_cast<MissingLetterExercise&>(*held).butMCs()) EXPECT_FALSE(c->isPointerEnabled());
    EXPECT_FALSE(static_cast<MissingLetterExercise&>(*held).isHintTimerRunning());
}

} // namespace
} // namespace game::test
