/*
 * Drives the missing letter game through its static interface and a small test level, checking the
 * answers, the count of finished gaps, the skill mode rules, the sounds and the exit. enter() puts
 * a level on the stage, and the static calls then act on that level and its letter.
 * markExerciseComplete() moves the game from one gap to the next, so the order and number of those
 * calls decide which answer is read. Tests that run several cases take the level off the stage
 * before entering the next.
 */
#include "MissingLetterTestSupport.hpp"
#include "../EngineCues.hpp"

#include "game/classes/enums/GameMode.hpp"

namespace game::test {
namespace {

using Engine = MissingLetterGameMC;

class MissingLetterEngine : public MissingLetterTest {};

// Art frames above 100 are second drawings of a tile, and the digit is the frame less 100. Letter
// 4 runs 1, 3, 2, 104, so its fourth gap shows frame 104 and is answered by tile 4.
TEST_F(MissingLetterEngine, EachGapReadsItsRowOfTheAnswerTable) {
    struct Case {
        int letter;
        std::vector<int> artFrames, digits;
    };
    const Case cases[] = {
        {1, {1, 101, 2, 3}, {1, 1, 2, 3}},
        {2, {1, 2, 103}, {1, 2, 3}},
        {4, {1, 3, 2, 104}, {1, 3, 2, 4}},
        {8, {2, 1, 3}, {2, 1, 3}},
        {14, {1, 2, 4, 3}, {1, 2, 4, 3}},
        {28, {1, 2, 3}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("letter " + std::to_string(c.letter));
        enter(c.letter, "TestLevel", 0);
        for (std::size_t gap = 0; gap < c.artFrames.size(); ++gap) {
            // The index counts from 1 and is one more than the gaps completed, so it moves on only
            // through the mark at the end of this loop.
            EXPECT_EQ(Engine::getExerciseIndex(), int(gap) + 1);
            EXPECT_EQ(Engine::getCorrectAnswerArtFrame(), c.artFrames[gap]);
            EXPECT_EQ(Engine::getCorrectAnswer(), c.digits[gap]);
            Engine::markExerciseComplete();
        }
        level->removeFromParent();
    }
    // Letters run from 1 to 28; the numbers just outside give an empty row.
    EXPECT_TRUE(Engine::gameAnswers(0).empty());
    EXPECT_TRUE(Engine::gameAnswers(29).empty());
}

TEST_F(MissingLetterEngine, AGapPastTheRowHasNoAnswerAndSaysSo) {
    enter(2, "TestLevel", 0);
    // Letter 2 has the three gaps 1, 2, 103, so three marks lead to gap 4, which is past the row.
    // Both getters then return 0 and each writes its own line, which makes two equal lines.
    for (int i = 0; i < 3; ++i) Engine::markExerciseComplete();
    rt.takeDebugLines();
    EXPECT_EQ(Engine::getCorrectAnswerArtFrame(), 0);
    EXPECT_EQ(Engine::getCorrectAnswer(), 0);
    EXPECT_EQ(rt.takeDebugLines(), (std::vector<std::string>{"no gap 4 in the answers of letter 2",
                                                             "no gap 4 in the answers of letter 2"}));
}

TEST_F(MissingLetterEngine, TheLanternMovesOnWithTheLastGapOnlyAndTheCountStartsAgainWithEachEntry) {
    struct Case {
        int letter, gaps;
    };
    for (const Case c : {Case{3, 3}, Case{1, 4}, Case{4, 4}, Case{14, 4}}) {
        SCOPED_TRACE("letter " + std::to_string(c.letter));
        enter(c.letter, "TestLevel", 0);
        EXPECT_EQ(Engine::exercisesCompleted(), 0);
        EXPECT_EQ(Engine::self(), level.get());
        // A fresh counter for each case, made after the entry, so it sees only what the marks set
        // off.
        LanternCount lanterns;
        for (int gap = 1; gap <= c.gaps; ++gap) {
            Engine::markExerciseComplete();
            EXPECT_EQ(lanterns.count, gap == c.gaps ? 1 : 0) << "after gap " << gap;
        }
        // One mark more than there are gaps must not move the lantern a second time.
        Engine::markExerciseComplete();
        EXPECT_EQ(lanterns.count, 1) << "once per game";
        level->removeFromParent();
    }
}

TEST_F(MissingLetterEngine, SkillModeSkipsToPlayGame50MsAfterEntryStoryModeDoesNot) {
    enter(5, "TestLevel", 0, true);
    // With the timeline stopped, only the timed skip can change the frame. One frame is about 33
    // ms, short of the 50, and two are past it.
    level->stop();
    frames(1);
    EXPECT_EQ(level->currentFrame(), 1);
    frames(1);  // 66 ms of game time
    EXPECT_EQ(level->currentFrame(), 5);
    EXPECT_TRUE(level->isPlaying());

    level->removeFromParent();
    enter(5, "TestLevel", 0);
    level->stop();
    // Three frames are about 100 ms, twice the delay, so a skip would have shown by now.
    frames(3);
    EXPECT_EQ(level->currentFrame(), 1);
}

TEST_F(MissingLetterEngine, TheSkillSkipLeavesALevelThatLeftTheStageAlone) {
    enter(5, "TestLevel", 0, true);
    // The second handle keeps the level alive after it leaves the stage, so it can still be read
    // once the 50 ms are over.
    auto held = level;
    level->removeFromParent();  // back on frame 1, stopped
    frames(3);
    EXPECT_EQ(held->currentFrame(), 1);
    EXPECT_FALSE(held->isPlaying());
}

TEST_F(MissingLetterEngine, TheSkillStopHaltsOnlyInSkillMode) {
    for (bool skill : {false, true}) {
        enter(6, "TestLevel", 0, skill);
        level->stopIfInSkillMode();
        EXPECT_EQ(level->isPlaying(), !skill);
        level->removeFromParent();
    }
}

TEST_F(MissingLetterEngine, AWrongAnswerMakesTheAnimalReactAndSayNoWithoutCounting) {
    enter(1, "TestLevel", 0);
    ASSERT_TRUE(lion());
    // The reaction goes to the actor in the character slot, so the slot is filled before the
    // answer is broadcast.
    level->setCharacterActor(lion());
    frames(1);
    Engine::broadcastIncorrectAnswer();
    EXPECT_EQ(lion()->currentLabel(), "incorrect");
    ASSERT_TRUE(lion()->headMC());
    EXPECT_EQ(lion()->headMC()->currentLabel(), "shakeFacingLeft");
    EXPECT_EQ(played().back(), "mp3s/voiceover/generic/animal/animal_no_sound_1_lion.mp3");
    EXPECT_EQ(Engine::exercisesCompleted(), 0);
}

// File names are built in three ways: instructions and praise carry the letter's number and its
// animal, the sentence and words carry the number alone, and the sparkle carries neither.
TEST_F(MissingLetterEngine, VoiceAndSoundCuesPlayTheirFilesForTheLetterAndItsAnimal) {
    enter(16, "TestLevel", 0);
    struct Case {
        const char* cue;
        const char* path;
    };
    const Case cases[] = {
        {"sayInstructions", "mp3s/voiceover/missing_letter/ml_1_instructions_16_peacock.mp3"},
        {"sayFullSentence", "mp3s/voiceover/missing_letter/ml_2_16_sentence.mp3"},
        {"sayWord1", "mp3s/voiceover/missing_letter/ml_3_16_word_1.mp3"},
        {"sayWord2", "mp3s/voiceover/missing_letter/ml_3_16_word_2.mp3"},
        {"sayWord3", "mp3s/voiceover/missing_letter/ml_3_16_word_3.mp3"},
        {"sayCorrect1", "mp3s/voiceover/generic/animal/animal_great_16_peacock.mp3"},
        {"sayCorrect2", "mp3s/voiceover/generic/animal/animal_excellent_16_peacock.mp3"},
        {"sayWellDone", "mp3s/voiceover/generic/animal/animal_well_done_16_peacock.mp3"},
        {"sayNextExercise", "mp3s/voiceover/generic/animal/animal_next_exercise_16_peacock.mp3"},
        {"sfxSentenceReveal", "mp3s/soundfx/sparkle.mp3"},
    };
    for (const Case& c : cases) {
        runCue(*level, "MissingLetterGameMC", c.cue);
        EXPECT_EQ(played().back(), c.path);
    }
}

TEST_F(MissingLetterEngine, NextCutsTheVoiceAndPlaysTheExitStretchReportingTheGameOnce) {
    enter(3, "TestLevel", 0);
    // The level is stopped and a voice started first, so the test can tell that the exit both cuts
    // the sound and sets the timeline playing.
    level->gotoAndStop(40);
    runCue(*level, "MissingLetterGameMC", "sayNextExercise");
    rt.takeDebugLines();
    GameLogic::broadcastGoToExitToGameMC();
    EXPECT_EQ(level->currentFrame(), 95);
    EXPECT_TRUE(level->isPlaying());
    EXPECT_EQ(rt.audio().log().back().action, "stop") << "the voice is cut before the jump";
    // A second press while the exit plays must neither jump again nor write a second "exiting
    // game" line.
    GameLogic::broadcastGoToExitToGameMC();
    EXPECT_EQ(level->currentFrame(), 95);
    int reports = 0;
    for (const auto& line : rt.takeDebugLines()) reports += line == "exiting game";
    EXPECT_EQ(reports, 1);

    level->removeFromParent();
    GameLogic::broadcastGoToExitToGameMC();  // a level that has left hears nothing
    EXPECT_EQ(level->currentFrame(), 1);
}

} // namespace
} // namespace game::test
