// Whole missing-letter levels of the game's content, played with drags at stage points.
#include "MissingLetterTestSupport.hpp"

#include "game/classes/enums/GameMode.hpp"

#include <algorithm>

namespace game::test {
namespace {

constexpr const char* VOICE = "mp3s/voiceover/";

/// Counts the requests for the Next button while it lives.
struct NextCount : rt::Trackable {
    NextCount() { GameLogic::addEventListener(GameLogic::ON_DISPLAY_NEXT_BUTTON_REQUESTED, this, &NextCount::on); }
    ~NextCount() override {
        GameLogic::removeEventListener(GameLogic::ON_DISPLAY_NEXT_BUTTON_REQUESTED, this, &NextCount::on);
    }
    void on(rt::Event&) { ++count; }
    int count = 0;
};

class MissingLetterPlay : public MissingLetterTest {
protected:
    MissingLetterGameMC& enterLevel(int letter, bool skill = false) {
        playLetter(letter, skill);
        level = rt.library().create<MissingLetterGameMC>("MLG_Level" + std::to_string(letter));
        EXPECT_TRUE(level);
        rt.stage().root()->addChild(level);
        rt.takeDebugLines();
        return *level;
    }
    /// The exercise clip of the gap now played, once its tiles are open (runs the level until then).
    MissingLetterExercise* waitForOpenGap(int maxFrames = 1200) {
        for (int i = 0; i < maxFrames; ++i) {
            for (int c = 0; c < level->numChildren(); ++c) {
                auto* e = dynamic_cast<MissingLetterExercise*>(level->childAt(c));
                if (e && e->isOnStage() && !e->correctAnswerBut() && e->correctAnswerMC() &&
                    e->correctAnswerMC()->isPointerEnabled())
                    return e;
            }
            frames(1);
        }
        ADD_FAILURE() << "no gap opened by frame " << level->currentFrame();
        return nullptr;
    }
    void dropOnGap(MissingLetterExercise& e, rt::Clip& tile) { drag(centre(tile), centre(*e.dropTargetMC())); }
    /// Drags the right tile of the gap now played into it.
    MissingLetterExercise* fillNextGap() {
        MissingLetterExercise* e = waitForOpenGap();
        if (e) dropOnGap(*e, *e->correctAnswerMC());
        return e;
    }
    std::vector<std::string> voicesSince(std::size_t from) {
        std::vector<std::string> out;
        const auto& log = rt.audio().log();
        for (std::size_t i = from; i < log.size(); ++i)
            if (log[i].action == "play" && log[i].path.rfind(VOICE, 0) == 0) out.push_back(log[i].path.substr(15));
        return out;
    }
    int exitings() {
        const auto lines = rt.takeDebugLines();
        return int(std::count(lines.begin(), lines.end(), "exiting game"));
    }
};

TEST_F(MissingLetterPlay, LevelOneTwoGapWordPlaysGesturesAfterItsFirstGapAndWellDoneAfterItsSecond) {
    LanternCount lanterns;
    NextCount nexts;
    enterLevel(1);
    fillNextGap();
    // Gap 2 (وَ_مِّي) wants tile 1 again in its second drawing, أُ: the tile shows it in the tray
    // already, not the أَ of gap 1.
    MissingLetterExercise* second = waitForOpenGap();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->name(), "mlg_1_2");
    EXPECT_EQ(second->letterArtMC()->currentFrame(), 101);
    auto* right = static_cast<MissingLetterExerciseButton*>(second->correctAnswerMC());
    EXPECT_EQ(right->letterArtMC()->currentFrame(), 101);
    dropOnGap(*second, *right);
    EXPECT_EQ(second->correctAnswerBut(), right);
    EXPECT_EQ(right->letterArtMC()->currentFrame(), 101);
    EXPECT_EQ(lanterns.count, 0);

    // Gap 3, the first of word 3: the level goes on from "done3" with gestures and no voice.
    MissingLetterExercise* third = waitForOpenGap();
    ASSERT_TRUE(third);
    const std::size_t before = rt.audio().log().size();
    dropOnGap(*third, *third->correctAnswerMC());
    EXPECT_EQ(level->currentLabel(), "done3");
    EXPECT_EQ(lanterns.count, 0) << "three of four gaps";

    // Gap 4: a second-gap clip, its tiles from 1 s after it joins.
    for (int i = 0; i < 200 && !exercise("mlg_1_3_part2"); ++i) frames(1);
    ASSERT_TRUE(exercise("mlg_1_3_part2"));
    const double joined = rt.stage().time();
    const int bubbles = count(BUBBLE);
    for (int i = 0; i < 60 && count(BUBBLE) == bubbles; ++i) frames(1);
    EXPECT_NEAR((rt.stage().time() - joined) / 1000, 1.0, 0.05);
    frames(30);
    EXPECT_EQ(level->currentFrame(), 736) << "waits at the second stop";
    EXPECT_TRUE(voicesSince(before).empty()) << "no voice between the two gaps of a word";

    fillNextGap();
    EXPECT_EQ(level->currentLabel(), "done4");
    EXPECT_EQ(lanterns.count, 1) << "the lantern moves with the fourth gap";
    frames(5);
    EXPECT_EQ(voicesSince(before), std::vector<std::string>{"generic/animal/animal_well_done_1_lion.mp3"});

    // Story mode: Next at 745, the skill stop passed, the next-exercise voice, the wait at 870.
    frames(200);
    EXPECT_EQ(nexts.count, 1);
    EXPECT_EQ(level->currentFrame(), 870);
    EXPECT_FALSE(level->isPlaying());
    EXPECT_EQ(voicesSince(before).back(), "generic/animal/animal_next_exercise_1_lion.mp3");
    EXPECT_EQ(exitings(), 0) << "the game is not over before Next";

    // Next: the exit stretch to the last stop, the game reported once.
    GameLogic::broadcastGoToExitToGameMC();
    EXPECT_EQ(rt.audio().log().back().action, "stop");
    frames(60);
    EXPECT_EQ(level->currentFrame(), 906);
    GameLogic::broadcastGoToExitToGameMC();
    frames(60);
    EXPECT_EQ(exitings(), 1);
}

TEST_F(MissingLetterPlay, LevelFourInSkillModeSkipsTheInstructionsAndHaltsAtTheSkillStop) {
    LanternCount lanterns;
    NextCount nexts;
    enterLevel(4, true);
    frames(3);
    EXPECT_GE(level->currentFrame(), level->symbol().labelFrame("playGame").value_or(0));
    const std::vector<int> rights = {1, 3, 2, 4};
    for (int gap = 1; gap <= 4; ++gap) {
        MissingLetterExercise* e = waitForOpenGap();
        ASSERT_TRUE(e);
        EXPECT_EQ(MissingLetterExerciseButton::answerDigit(e->correctAnswerMC()->name()), rights[std::size_t(gap - 1)]);
        if (gap == 2) {
            // Tile 2 is wrong here: refused, back to its own start, out of play; the snake says no.
            auto* wrong = dynamic_cast<MissingLetterExerciseButton*>(e->childByName("but2_4"));
            ASSERT_TRUE(wrong);
            const double x = wrong->x(), y = wrong->y();
            dropOnGap(*e, *wrong);
            frames(20);
            EXPECT_EQ(wrong->x(), x);
            EXPECT_EQ(wrong->y(), y);
            EXPECT_FALSE(wrong->isOpen());
            auto* snake = level->childAs<ActorBase>("snakeML4");
            EXPECT_EQ(snake->currentLabel(), "incorrect");
            EXPECT_EQ(snake->headMC()->currentLabel(), "shakeFacingLeft");
            EXPECT_EQ(voicesSince(0).back(), "generic/animal/animal_no_sound_4_snake.mp3");
            EXPECT_EQ(MissingLetterGameMC::exercisesCompleted(), 1);
        }
        dropOnGap(*e, *e->correctAnswerMC());
        if (gap == 4) {
            EXPECT_EQ(e->name(), "mlg_4_3_part2");
            EXPECT_EQ(static_cast<MissingLetterExerciseButton*>(e->correctAnswerBut())->letterArtMC()->currentFrame(), 104);
        }
    }
    EXPECT_EQ(lanterns.count, 1);
    frames(120);
    EXPECT_EQ(level->currentFrame(), 701) << "the skill stop";
    EXPECT_FALSE(level->isPlaying());
    EXPECT_EQ(nexts.count, 1);
    const auto voices = voicesSince(0);
    EXPECT_EQ(std::count(voices.begin(), voices.end(), "missing_letter/ml_1_instructions_4_snake.mp3"), 0);
    EXPECT_EQ(std::count(voices.begin(), voices.end(), "generic/animal/animal_next_exercise_4_snake.mp3"), 0);
    GameLogic::broadcastGoToExitToGameMC();
    frames(40);
    EXPECT_EQ(level->currentFrame(), 814);
    EXPECT_EQ(exitings(), 1);
}

TEST_F(MissingLetterPlay, LevelTwentyEightRowsWithItsPaddleAndLevelTwentySevenHidesTheBatsShadow) {
    enterLevel(28);
    frames(13);
    auto* caterpillar = level->childByName("lilliPad")->childAs<ActorBase>("caterpillarML28");
    ASSERT_TRUE(caterpillar);
    EXPECT_EQ(level->characterActor(), caterpillar);
    EXPECT_EQ(caterpillar->currentLabel(), "rowWithStick");
    EXPECT_EQ(caterpillar->toolMC()->currentLabel(), "paddle");
    level->removeFromParent();

    enterLevel(27);
    frames(1);
    EXPECT_FALSE(level->childByName("batML27")->childByName("shadowMC")->isVisible());
}

} // namespace
} // namespace game::test
