/*
 * Drives a pick-accent level on a simulated stage and checks when a press is judged, which picture
 * it is judged by and where the level goes next. A press selects a picture and starts a wait; when
 * the wait ends, the selection is cleared and the level moves or the animal reacts. Three right
 * answers lead to free play, where the wait is shorter and a press replays the pressed vowel's
 * segment. The tests start the level and run it to a stop before pressing, and they empty the list
 * of played sounds first wherever they compare or count sounds.
 */
#include "PickAccentTestSupport.hpp"

#include "game/classes/SoundFX.hpp"

namespace game {
namespace {

using test::PickAccentLevelTest;
using test::PickAccentTest;

/// Presses at times after the first one, and what the check that follows must do.
struct PressCase {
    // Names the case in test output, through PrintTo and the messages of the label checks.
    const char* what;
    bool freePlay;
    // Must be in rising time order, since the loop walks the list once and does not look back. The
    // vowel may be 0 for the right picture or -1 for a wrong one, as the right vowel is drawn only
    // at run time.
    std::vector<std::pair<double, int>> presses;  // ms after the first press, picture's vowel
    double checkAfterMs;                           // after the first press
    int judged;                                    // vowel of the picture judged
};
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// PressCase.
void PrintTo(const PressCase& c, std::ostream* os) { *os << c.what; }

class CheckTimingTest : public PickAccentLevelTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(CheckTimingTest, TheCheckFiresOnceAfterItsDelayAndJudgesThePicturePressedLast) {
    const PressCase& c = GetParam();
    start();
    runToStop();
    // Three right answers use up the three vowels; exercise index 4 then stands for free play.
    if (c.freePlay) {
        for (int k = 1; k <= 3; ++k) {
            answerRight();
            runToStop();
        }
        ASSERT_EQ(exercise().exerciseIndex(), 4);
    }
    const int right = level().correctAnswer();
    // The remainder step gives a vowel from 1 to 3 that differs from the right one: right 1 gives
    // 2, right 3 gives 3 % 3 + 1 = 1.
    const auto vowelOf = [&](int v) { return v == 0 ? right : v < 0 ? right % 3 + 1 : v; };  // 0 right, -1 wrong
    // Drops the voices of the run-up, so that the count at the end sees only sounds from the
    // presses on.
    takePlayed();
    const double first = rt.stage().time();
    double checkedAt = -1;
    std::size_t next = 0;
    // The limit of 2000 ms ends the loop when no check comes; checkedAt then stays -1 and the
    // first expectation fails.
    while (checkedAt < 0 && rt.stage().time() < first + 2000) {
        // Due presses are made before the frame advances. The press at 0 ms thus sets the
        // selection before the loop first looks for an empty one, which it would otherwise take
        // for a finished check.
        for (; next < c.presses.size() && rt.stage().time() >= first + c.presses[next].first; ++next)
            tap(picture(vowelOf(c.presses[next].second)));
        rt.stage().advanceFrames(1);
        // The check clears the selection, so the first frame without one marks the time of the
        // check.
        if (!exercise().selectedBut()) checkedAt = rt.stage().time() - first;
    }
    EXPECT_GE(checkedAt, c.checkAfterMs);
    // Time is read once a frame, so the check may be seen late, but by less than one tick.
    EXPECT_LT(checkedAt, c.checkAfterMs + rt.stage().tickInterval());
    EXPECT_EQ(next, c.presses.size()) << "checked before the last press";
    const int judged = vowelOf(c.judged);
    if (c.freePlay) {
        EXPECT_EQ(level().currentLabel(), "exercise" + std::to_string(judged)) << c.what;
        EXPECT_EQ(PickAccentGameMC::exercisesCompleted(), 3) << "free play counts nothing";
    } else {
        // A right answer moves on to the first praise; a wrong one leaves the level in the right
        // vowel's segment, whichever picture was pressed.
        EXPECT_EQ(level().currentLabel(), judged == right ? "done1" : "exercise" + std::to_string(right)) << c.what;
    }
    const auto played = takePlayed();
    EXPECT_EQ(std::count(played.begin(), played.end(), "pop2b"), long(c.presses.size())) << "a click for each press";
}

// In an exercise a second press at 300 ms leaves the check at 650 ms, not 950. In free play the
// last press at 600 ms starts a new wait of 450 ms, which gives 1050.
INSTANTIATE_TEST_SUITE_P(
    Presses, CheckTimingTest,
    ::testing::Values(
        PressCase{"one press in an exercise", false, {{0, 0}}, 650, 0},
        PressCase{"a second press before the check only changes the picture", false, {{0, -1}, {300, 0}}, 650, 0},
        PressCase{"the right picture then a wrong one: the wrong one is judged", false, {{0, 0}, {300, -1}}, 650, -1},
        PressCase{"one press in free play", true, {{0, 2}}, 450, 2},
        PressCase{"in free play every press starts the wait anew", true, {{0, 1}, {300, 2}, {600, 3}}, 1050, 3}));

TEST_F(PickAccentLevelTest, FreePlayReplaysThePressedVowelsSegmentAndStopsThere) {
    start();
    runToStop();
    for (int k = 1; k <= 3; ++k) {
        answerRight();
        runToStop();
    }
    takePlayed();
    tap(picture(2));
    // 500 ms is past the free-play wait of 450 ms, so the replay has begun before the run to the
    // stop.
    rt.stage().advance(500);
    runToStop();
    EXPECT_EQ(level().currentFrame(), STOP2);
    EXPECT_EQ(takePlayed(), (std::vector<std::string>{"pop2b", "pa_1_9_wolf_ou"}));
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(picture(k).isPointerEnabled());
}

TEST_F(PickAccentLevelTest, OnlyAPictureThatNoExerciseHearsPlaysItsSay) {
    start();
    runToStop();
    // Puts the pictures on a known frame, so that a press that played one of them would show as a
    // frame change.
    for (int k = 1; k <= 3; ++k) picture(k).gotoAndStop(1);
    tap(picture(level().correctAnswer() % 3 + 1));
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(picture(k).currentFrame(), 1) << "picture " << k;

    // This picture is a child of the root and not of an exercise, so its own say stretch answers
    // the press.
    auto shown = rt.library().create("TestPicture");
    shown->setPosition(500, 150);
    shown->stop();
    root().addChild(shown);
    tap(*shown);
    EXPECT_EQ(shown->currentLabel(), "say");
    EXPECT_TRUE(shown->isPlaying());
}

TEST_F(PickAccentLevelTest, PressesOnClosedPicturesDoNothing) {
    start();
    // The level starts on frame 1, so SETUP - 2 steps leave it one frame short of the set-up
    // frame.
    rt.stage().advanceFrames(SETUP - 2);
    ASSERT_EQ(level().childByName("exerciseMC_9"), nullptr) << "the clip first shows on the set-up frame";
    runToStop();
    tap(picture(level().correctAnswer()));
    while (PickAccentGameMC::exercisesCompleted() == 0) rt.stage().advanceFrames(1);
    // Drops the click and whatever sounded up to the count, so that a sound from the next taps
    // would stand alone.
    takePlayed();
    for (int k = 1; k <= 3; ++k) tap(picture(k));  // during the praise, every picture is closed
    EXPECT_TRUE(takePlayed().empty());
    EXPECT_EQ(exercise().selectedBut(), nullptr);
}

TEST_F(PickAccentLevelTest, LeavingTheStageDropsAPendingCheck) {
    start();
    runToStop();
    tap(picture(level().correctAnswer()));
    // The handle keeps the clip alive after the level has dropped it, so its timer and selection
    // can still be read.
    auto held = exercise().handle();
    level().gotoAndStop(1);  // the exercise clip's span ends
    EXPECT_FALSE(held->isOnStage());
    EXPECT_FALSE(static_cast<PickAccentExercise&>(*held).checkAnswerTimer().isRunning());
    EXPECT_EQ(static_cast<PickAccentExercise&>(*held).selectedBut(), nullptr);
    // Longer than the 650 ms wait: a check still pending would have counted the right answer by
    // now.
    rt.stage().advance(700);
    EXPECT_EQ(PickAccentGameMC::exercisesCompleted(), 0);
    EXPECT_EQ(level().currentFrame(), 1);
}

TEST_F(PickAccentLevelTest, AFreePlayReplayMovesItsOwnLevelNotTheLevelPutOnTheStageLast) {
    start();
    runToStop();
    for (int k = 1; k <= 3; ++k) {
        answerRight();
        runToStop();
    }
    // Entering the stage makes this second level the one that self() returns. It is stopped, so
    // its frame changes only if the replay moves the wrong level.
    auto other = makeLevel();
    other->stop();
    root().addChild(other);
    ASSERT_EQ(PickAccentGameMC::self(), other.get());
    tap(picture(3));
    rt.stage().advance(500);
    EXPECT_EQ(level().currentLabel(), "exercise3");
    EXPECT_EQ(other->currentFrame(), 1);
}

TEST_F(PickAccentLevelTest, ANewGameWaitsTheFullCheckDelayAgainAfterFreePlay) {
    // The exercise clip stands on every frame, so the same clip serves the next game.
    addSymbols(R"({"name": "LongExerciseLevel", "class": "TestLevel", "frames": 50,
        "labels": [["playGame", 5], ["exercise1", 11], ["done1", 16], ["exercise2", 21], ["done2", 26],
                   ["exercise3", 31], ["done3", 36], ["exit", 46]],
        "children": [{"symbol": "TestAnimal", "name": "animal"}, {"symbol": "TestExercise", "name": "exerciseMC_9"}]})");
    m_level = makeLevel("LongExerciseLevel");
    root().addChild(m_level);
    runToStop();
    for (int k = 1; k <= 3; ++k) {
        answerRight();
        runToStop();
    }
    tap(picture(1));
    rt.stage().advance(500);
    ASSERT_EQ(exercise().checkAnswerTimer().delay(), PickAccentExercise::FREE_PLAY_CHECK_DELAY_MS);
    // Holding the clip also keeps its address from being reused, so the pointer comparison below
    // proves it is the same clip.
    auto kept = exercise().handle();
    // Leaving and entering the stage begins a new game; play() is needed because the level was
    // standing at a stop.
    root().removeChild(m_level.get());
    root().addChild(m_level);
    m_level->play();
    runToStop();
    ASSERT_EQ(&exercise(), kept.get());
    EXPECT_EQ(exercise().checkAnswerTimer().delay(), PickAccentExercise::CHECK_DELAY_MS);
}

TEST_F(PickAccentLevelTest, APictureWhoseNameHoldsNoVowelIsIgnoredWithALine) {
    start();
    runToStop();
    const int frame = level().currentFrame();
    rt::Clip& odd = picture(2);
    // The 7 is outside the vowels 1 to 3, so the check finds no answer in the name.
    odd.setName("but7_9");
    tap(odd);
    // Emptied after the tap and before the wait ends, so the expected line comes from the check
    // and not from the press.
    rt.takeDebugLines();
    rt.stage().advance(700);
    EXPECT_EQ(rt.takeDebugLines(), std::vector<std::string>{"No vowel for the answer button : but7_9"});
    EXPECT_EQ(level().currentFrame(), frame);
    EXPECT_NE(level().characterActor()->currentLabel(), "incorrect");
}

TEST_F(PickAccentTest, TheClickSoundFollowsTheLetter) {
    rt.library().classes().add<PickAccentExercise>("ClickExercise");
    rt.library().classes().add<PickAccentExerciseButton>("ClickPicture");
    addSymbols(R"({"symbols": [
        {"name": "ClickPicture", "art": [{"kind": "rect", "x": 0, "y": 0, "width": 50, "height": 50, "fill": "#00ff00"}]},
        {"name": "ClickExercise", "children": [{"symbol": "ClickPicture", "name": "but1_1"}]}]})");
    // Letters 1 and 28 have no sound of their own and fall back to "pop2b".
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "pop2b"}, {3, "bicycle_bell_07"}, {4, "fdn_bucket_metal_clank_01"}, {14, "sparkle"},
        {21, "water_bubble_lite_07"}, {23, "film_projector_on-off_01_short"}, {24, "camera_click"},
        {25, "beep_simple_10_double"}, {27, "clap_04"}, {28, "pop2b"}};
    auto exercise = rt.library().create<PickAccentExercise>("ClickExercise");
    root().addChild(exercise);
    // No level opens the pictures here, so the test does it.
    exercise->enableButtons();
    // One exercise serves all the letters, which shows that the sound is chosen at the press and
    // not when the clip is made.
    for (const auto& [letter, sound] : cases) {
        GameLogic::beginStoryModeWithLetterIndex(letter);
        takePlayed();
        tap(*exercise->childByName("but1_1"));
        EXPECT_EQ(takePlayed(), std::vector<std::string>{sound}) << "letter " << letter;
    }
}

} // namespace
} // namespace game
