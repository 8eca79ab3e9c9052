/*
 * Plays single exercises of the pick-object level on a headless stage and checks how the two
 * pictures answer to presses, time and leaving the stage. A test usually starts a level with a
 * letter and a seed, waits until the pictures have come in, taps or presses, then advances frames
 * and reads scales, labels and sounds. Time is counted in frames at 30 to the second, so the
 * expected moment of a hint or an animation follows from the frames already spent. The order of
 * waiting and tapping therefore matters in nearly every test here.
 */
#include "PickObjectTestSupport.hpp"

#include "game/actors/ActorBase.hpp"

#include <algorithm>

namespace game::test {
namespace {

using P = PickObjectGameMC;

// Heard when a picture accepts a press. Its absence from the log is how the tests see that a tap
// was ignored.
const std::string POP6 = "mp3s/soundfx/pop4c.mp3";
const std::string REVEAL = "mp3s/soundfx/playful_reveal_melodic_06.mp3";

bool has(const std::vector<std::string>& sounds, const std::string& path) {
    return std::find(sounds.begin(), sounds.end(), path) != sounds.end();
}

class PickObjectExerciseTest : public PickObjectTest {
protected:
    /// The level of a letter whose first exercise put the right picture on `side`.
    void startWithRightOn(int side, int letter = 5) {
        // The side is drawn at random, so seeds are tried until one fits. A level with the wrong
        // side is taken off the stage before the next try, and the fitting one stays on it.
        for (std::uint64_t seed = 1; seed < 100; ++seed) {
            startLevel(letter, seed);
            if (exercise()->correctAnswer() == side) return;
            level->removeFromParent();
        }
        // FAIL leaves only this helper. The calling test runs on and has to stop itself, as the
        // mirror test does with its ASSERT_EQ on the right picture.
        FAIL() << "no seed puts the right picture on side " << side;
    }
    /// Over the next n frames, the largest vertical scale the right picture shows.
    double largestScaleOver(int n) {
        // The clip is sampled after every single frame, because a pulse rises and falls and a look
        // at the end alone could miss its peak.
        double most = 0;
        for (int i = 0; i < n; ++i) {
            frames(1);
            most = std::max(most, right()->scaleY());
        }
        return most;
    }
    // The file name ends in the animal of letter 5, the letter the wrong-pick and release tests
    // run on.
    std::string noVoice(int letter = 5) const {
        return "mp3s/voiceover/generic/animal/animal_no_sound_" + std::to_string(letter) + "_grasshopper.mp3";
    }
    const rt::Point OFF_THE_PICTURES{512, 110};
};

TEST_F(PickObjectExerciseTest, TheRightObjectStandsOnEitherSideWithEachWordUnderItsOwnPicture) {
    // Indexed directly by the side number, 1 or 2; slot 0 is there only to make that possible.
    int sides[3] = {0, 0, 0};
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        startLevel(5, seed);
        PickObjectExercise* ex = exercise();
        ASSERT_TRUE(ex);
        ++sides[ex->correctAnswer()];
        EXPECT_EQ(ex->correctAnswerString(), "carrot");
        EXPECT_EQ(right()->currentFrameLabel(), "carrot");
        EXPECT_EQ(wrong()->currentFrameLabel(), ex->incorrectAnswerString());
        const std::string key1 = ex->button1()->currentFrameLabel(), key2 = ex->button2()->currentFrameLabel();
        EXPECT_EQ(ex->childByName("textMC1")->currentFrameLabel(), key1);
        EXPECT_EQ(ex->childByName("textMC2")->currentFrameLabel(), key2);
        EXPECT_EQ(level->answerChoice1(), key1) << "the choices are stored in screen order";
        EXPECT_EQ(level->answerChoice2(), key2);
        EXPECT_FALSE(ex->button1()->reverseHorizontally());
        EXPECT_TRUE(ex->button2()->reverseHorizontally());
        for (const char* word : {"textMC1", "textMC2"}) {
            const rt::ColorTransform& ct = ex->childByName(word)->colorTransform();
            // With the colour multipliers at zero the text's own colour drops out and the offsets
            // alone set it. EA, 01 and 25 are the parts of 0xEA0125, the tint of letter 5.
            EXPECT_EQ(ct.redMultiplier + ct.greenMultiplier + ct.blueMultiplier, 0);
            EXPECT_EQ(ct.alphaMultiplier, 1);
            EXPECT_EQ(std::vector<double>({ct.redOffset, ct.greenOffset, ct.blueOffset}),
                      std::vector<double>({0xEA, 0x01, 0x25}));
        }
        level->removeFromParent();
    }
    // An even draw gives about 20 of 40 on a side. Nine is a loose lower limit that still catches
    // a side that is hardly ever chosen.
    EXPECT_GT(sides[1], 8);
    EXPECT_GT(sides[2], 8);
}

TEST_F(PickObjectExerciseTest, PicturesTakePressesOnlyOnceBothHaveComeIn) {
    startLevel(5);
    // Three frames short of the full entry the tap must be refused; after the remaining three the
    // same tap counts.
    frames(ENTRY_FRAMES - 3);
    tap(*right());
    EXPECT_FALSE(has(played(), POP6));
    EXPECT_EQ(level->currentFrame(), EXERCISE_STOP);
    frames(3);
    tap(*right());
    EXPECT_TRUE(has(played(), POP6));
    EXPECT_EQ(level->currentLabel(), "done1");
}

TEST_F(PickObjectExerciseTest, AWrongPickSetsOffTheAnimalAndTheSameExerciseGoesOn) {
    startLevel(5);
    waitForPictures();
    for (int attempt = 0; attempt < 2; ++attempt) {
        tap(*wrong());
        // Taking the sounds also clears them, so one take is kept for both checks.
        const auto sounds = played();
        EXPECT_TRUE(has(sounds, POP6));
        EXPECT_TRUE(has(sounds, noVoice())) << "attempt " << attempt;
        EXPECT_EQ(level->characterActor()->currentLabel(), "incorrect");
        frames(10);
        // The rest value is asked for through scaleXFor because the mirrored picture rests at -1,
        // not 1.
        EXPECT_EQ(wrong()->scaleX(), wrong()->scaleXFor(1)) << "back at rest";
        EXPECT_TRUE(wrong()->isPointerEnabled());
    }
    EXPECT_EQ(level->currentFrame(), EXERCISE_STOP);
    EXPECT_EQ(P::exercisesCompleted(), 0);
}

TEST_F(PickObjectExerciseTest, ARightPickPlaysThePraiseOnceCountsItAndClosesBothPictures) {
    startLevel(5);
    waitForPictures();
    HubLog hub{GameLogic::ON_LANTERN_LEVEL_UP_REQUESTED};
    // Both pictures are held before the tap so that the later checks look at the same two clips.
    PickObjectExerciseButton* picked = right();
    PickObjectExerciseButton* other = wrong();
    tap(*picked);
    EXPECT_EQ(level->currentLabel(), "done1");
    EXPECT_EQ(P::exercisesCompleted(), 1);
    EXPECT_TRUE(hub.types.empty());
    EXPECT_TRUE(has(played(), REVEAL));
    EXPECT_FALSE(picked->isPointerEnabled());
    EXPECT_FALSE(other->isPointerEnabled()) << "the hiding picture takes no presses";
    frames(2);
    // Neither tap may add a sound or raise the count: the exercise is already answered and both
    // pictures are closing.
    tap(*other);
    tap(*picked);
    EXPECT_TRUE(played().empty()) << "no pop and no 'no' over the praise";
    EXPECT_EQ(P::exercisesCompleted(), 1);
    EXPECT_FALSE(exercise()->hintTimer()) << "no hint on a finished exercise";
    frames(60);
    // The picked picture ends with no height, while the other one and both words end fully
    // transparent.
    EXPECT_EQ(picked->scaleY(), 0);
    EXPECT_EQ(other->alpha(), 0);
    EXPECT_EQ(exercise()->childByName("textMC1")->alpha(), 0);
    EXPECT_EQ(exercise()->childByName("textMC2")->alpha(), 0);
}

TEST_F(PickObjectExerciseTest, AReleaseOffThePicturesIsNotJudgedAndTheHintTimerRunsOn) {
    startLevel(5);
    waitForPictures();
    frames(150);  // 5 s into the wait
    press(*right());
    rt.stage().pointerUp(OFF_THE_PICTURES);
    EXPECT_EQ(level->currentFrame(), EXERCISE_STOP);
    EXPECT_FALSE(has(played(), noVoice()));
    frames(10);
    EXPECT_EQ(right()->scaleY(), 1);
    // 150 and 10 frames have passed, so this window ends 30 frames after HINT_FRAMES. Had the
    // release restarted the wait at frame 150, the pulse would come 120 frames after the window
    // closes.
    EXPECT_GT(largestScaleOver(HINT_FRAMES - 130), 1.1) << "the pulse comes 10 s after the pictures came in";
}

TEST_F(PickObjectExerciseTest, TheHintPulsesTheRightPictureUntilAPressOnItEndsThePulse) {
    startLevel(5);
    waitForPictures();
    EXPECT_EQ(largestScaleOver(HINT_FRAMES - 5), 1) << "no pulse before 10 s";
    // The previous line stopped 5 frames before the hint, so these 20 reach 15 frames past it.
    EXPECT_GT(largestScaleOver(20), 1.1);
    EXPECT_GT(largestScaleOver(40), 1.1) << "it pulses again and again";
    press(*right());
    rt.stage().pointerUp(OFF_THE_PICTURES);
    frames(10);
    // Together with the 10 frames before, this makes 210, or 7 seconds, too short for a new hint
    // to begin.
    EXPECT_EQ(largestScaleOver(200), 1) << "the press took the pulse over; it comes back only with a new hint";
}

TEST_F(PickObjectExerciseTest, AWrongPickStartsTheTenSecondsOfTheHintAgain) {
    startLevel(5);
    waitForPictures();
    frames(HINT_FRAMES - 60);
    tap(*wrong());
    // By the end of this stretch the first wait would have run out long ago, so a steady scale
    // shows that the wrong pick started the count anew.
    EXPECT_EQ(largestScaleOver(HINT_FRAMES - 10), 1);
    EXPECT_GT(largestScaleOver(30), 1.1);
    tap(*right());
    EXPECT_EQ(right()->scaleY(), 1) << "the pick first stops the hint at the rest scale";
    EXPECT_EQ(level->currentLabel(), "done1");
}

TEST_F(PickObjectExerciseTest, PictureTwoIsMirroredOnlyHorizontallyInEveryScale) {
    startWithRightOn(2);
    PickObjectExerciseButton* two = exercise()->button2();
    ASSERT_EQ(right(), two);
    waitForPictures();
    EXPECT_EQ(two->scaleX(), -1);
    EXPECT_EQ(two->scaleY(), 1);
    EXPECT_EQ(two->rotation(), 0);
    frames(HINT_FRAMES - 5);
    // Leftmost starts at 0 and goes down because the mirrored picture has a negative horizontal
    // scale; a pulse to 1.15 shows there as -1.15.
    double leftmost = 0, tallest = 0;
    for (int i = 0; i < 30; ++i) {  // the first pulse
        frames(1);
        leftmost = std::min(leftmost, two->scaleX());
        tallest = std::max(tallest, two->scaleY());
    }
    EXPECT_DOUBLE_EQ(leftmost, -1.15);
    EXPECT_DOUBLE_EQ(tallest, 1.15);
    tap(*two);
    frames(22);
    EXPECT_NEAR(two->scaleX(), -1.3, 0.01);
    EXPECT_NEAR(two->scaleY(), 1.3, 0.01);
}

TEST_F(PickObjectExerciseTest, LeavingTheStageStopsTheHintAndALateEntryEnablesNothing) {
    startLevel(5);
    waitForPictures();
    // The handle is held so that the exercise can still be questioned after its level has left the
    // stage.
    auto waiting = exercise()->handle();
    ASSERT_TRUE(exercise()->hintTimer());
    level->removeFromParent();
    EXPECT_FALSE(static_cast<PickObjectExercise&>(*waiting).hintTimer());

    startLevel(6);
    PickObjectExercise* early = exercise();
    auto held = early->handle();
    level->removeFromParent();
    // Runs beyond the moment the entry would have finished, when a leftover callback would have
    // enabled the pictures and begun the hint.
    frames(ENTRY_FRAMES + 10);
    EXPECT_FALSE(early->button1()->isPointerEnabled());
    EXPECT_FALSE(early->hintTimer());
}

TEST_F(PickObjectExerciseTest, AnExercisePastTheLettersRowAsksNothing) {
    storyModeAt(5);
    auto made = rt.library().create<P>("TestPickObjectLevel");
    made->stop();
    // The script captures a plain pointer. A shared one stored inside the clip's own script would
    // keep the clip alive for good.
    made->addFrameScript(EXERCISE_STOP, [clip = made.get()] { clip->stop(); });
    root->addChild(made);
    // The marks come after the stage entry, which sets the count back to 0, and before play, so
    // the exercise clip finds itself asked for number 4.
    for (int k = 0; k < 3; ++k) P::markExerciseComplete();
    rt.takeDebugLines();
    made->play();
    frames(ENTRY_FRAMES + 10);
    auto* ex = made->childAs<PickObjectExercise>("exercise1MC");
    ASSERT_TRUE(ex);
    EXPECT_FALSE(ex->isVisible());
    EXPECT_FALSE(ex->button1()->isPointerEnabled());
    EXPECT_FALSE(ex->button2()->isPointerEnabled());
    EXPECT_EQ(rt.takeDebugLines().front(), "no object for letter 5, exercise 4");
}

class PickObjectExerciseWide : public PickObjectTest {
protected:
    PickObjectExerciseWide() : PickObjectTest({.screenWidth = 1920, .screenHeight = 1080}) {}
};

TEST_F(PickObjectExerciseWide, TheExerciseMovesDownOnAWideScreen) {
    startLevel(5);
    EXPECT_EQ(exercise()->y(), 85);
}

TEST_F(PickObjectExerciseTest, TheExerciseStaysInPlaceOnA4To3Screen) {
    startLevel(5);
    EXPECT_EQ(exercise()->y(), 0);
}

TEST(PickObjectAnswerDigit, IsTheFourthCharacterOfTheName) {
    EXPECT_EQ(PickObjectExercise::answerDigit("but1_PO"), 1);
    EXPECT_EQ(PickObjectExercise::answerDigit("but2_PO"), 2);
    // A fourth character that is no digit, or a name too short to have one, gives 0, which matches
    // neither picture.
    EXPECT_EQ(PickObjectExercise::answerDigit("butX"), 0);
    EXPECT_EQ(PickObjectExercise::answerDigit("but"), 0);
}

} // namespace
} // namespace game::test
