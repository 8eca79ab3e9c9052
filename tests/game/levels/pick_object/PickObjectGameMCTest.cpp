/*
 * Checks the level class of the pick-object game: its answer and colour tables, the drawing of
 * distractors, the counting of right answers, and what it does on entering and leaving the stage.
 * Much of its state is reached through static calls, so one showing could affect the next; putting
 * a level on the stage is what starts the count and the draws afresh. Tests that must control the
 * draws or the timing stop the clip before adding it, so that no exercise clip appears and uses up
 * a draw. Sounds, hub events and debug lines serve as the record of what happened.
 */
#include "PickObjectTestSupport.hpp"
#include "../EngineCues.hpp"

#include "game/actors/ActorBase.hpp"
#include "game/classes/enums/Character.hpp"

#include <algorithm>
#include <cmath>
#include <set>

namespace game::test {
namespace {

using P = PickObjectGameMC;

TEST(PickObjectTables, FullListIsExactlyTheAnswerTableInAlphabeticalOrder) {
    std::vector<std::string_view> table;
    for (int letter = 1; letter <= P::LETTER_COUNT; ++letter)
        for (int k = 1; k <= P::EXERCISE_COUNT; ++k) table.push_back(*P::answerFor(letter, k));
    // Sorting puts equal keys side by side, which the search for neighbours below depends on, and
    // gives the order FULL_LIST is expected to have.
    std::sort(table.begin(), table.end());
    EXPECT_TRUE(std::adjacent_find(table.begin(), table.end()) == table.end()) << "a key answers two exercises";
    // Given both ends of both ranges, equal also compares lengths, so a key too many or too few
    // fails as well.
    EXPECT_TRUE(std::equal(table.begin(), table.end(), P::FULL_LIST.begin(), P::FULL_LIST.end()));
    EXPECT_EQ(std::count(P::FULL_LIST.begin(), P::FULL_LIST.end(), P::SWAN), 0);
}

TEST(PickObjectTables, RowsOfTheFirstAndLastLetterAndTheTints) {
    EXPECT_EQ(*P::answerFor(1, 1), "lion");
    EXPECT_EQ(*P::answerFor(1, 2), "bowl");
    EXPECT_EQ(*P::answerFor(1, 3), "pineapple");
    EXPECT_EQ(*P::answerFor(28, 1), "ruby");
    EXPECT_EQ(*P::answerFor(28, 2), "caterpillar");
    EXPECT_EQ(*P::answerFor(28, 3), "pumpkin");
    // The letters whose words get a colour of their own; the remaining entries of the table hold
    // 0xFFFFFF.
    const std::set<int> tinted = {1, 2, 3, 5, 6, 7, 12, 13, 16};
    for (int letter = 1; letter <= P::LETTER_COUNT; ++letter)
        EXPECT_EQ(P::TEXT_COLORS[std::size_t(letter - 1)] != 0xFFFFFF, tinted.count(letter) == 1) << "letter " << letter;
    // Index 4 belongs to letter 5, since letters count from 1.
    EXPECT_EQ(P::TEXT_COLORS[4], 0xEA0125u);
}

TEST(PickObjectTables, NothingIsReadPastTheTable) {
    // Each pair lies one step outside the table: exercise 0 and 4 of a valid letter, then letter 0
    // and 29. The answer is an empty optional, not a neighbouring entry.
    for (auto [letter, exercise] : {std::pair{1, 0}, std::pair{1, 4}, std::pair{0, 1}, std::pair{29, 1}})
        EXPECT_FALSE(P::answerFor(letter, exercise)) << letter << "/" << exercise;
}

class PickObjectEngine : public PickObjectTest {};

TEST_F(PickObjectEngine, StageEntrySetsUpTheLettersArtworkAndAnimal) {
    startLevel(14);
    // The artwork clips hold one frame per letter, so the frame number equals the letter, and the
    // background must stand still there.
    EXPECT_EQ(level->childByName("backgroundMC")->currentFrame(), 14);
    EXPECT_FALSE(level->childByName("backgroundMC")->isPlaying());
    EXPECT_EQ(level->childByName("foregroundMC")->currentFrame(), 14);
    ASSERT_TRUE(level->characterActor());
    EXPECT_EQ(level->characterActor()->toString(), "ChickActor");
    EXPECT_EQ(P::exercisesCompleted(), 0);
}

TEST_F(PickObjectEngine, EntryWritesTypeModeAndLetterAndEachShowingStartsAfresh) {
    storyModeAt(3);
    auto first = rt.library().create<P>("TestPickObjectLevel");
    rt.takeDebugLines();
    root->addChild(first);
    EXPECT_EQ(rt.debugLines().front(), "pick_object : Story Mode : 3");
    // One frame is enough for the exercise clip to appear and draw its distractor, which the size
    // check below relies on.
    frames(1);
    // Leaves a count of 1 behind, so that the second showing has something to reset.
    P::markExerciseComplete();
    const auto drawn = first->last3RandomObjects();
    ASSERT_EQ(drawn.size(), 1u);
    first->removeFromParent();

    auto second = rt.library().create<P>("TestPickObjectLevel");
    root->addChild(second);
    EXPECT_EQ(P::exercisesCompleted(), 0);
    EXPECT_EQ(P::getExerciseIndex(), 1);
    // No frame has been played since this level was added, so no exercise clip has stored its
    // choices yet.
    EXPECT_FALSE(second->answerChoice1());
    EXPECT_EQ(P::getCorrectAnswer(), "apple") << "the second showing serves its own letter from exercise 1";
}

TEST_F(PickObjectEngine, ExerciseKAsksForColumnKOfTheLettersRow) {
    startLevel(1);
    std::vector<std::string> asked;
    for (int k = 0; k < 3; ++k) {
        // The column is chosen by the number of exercises completed, so marking one complete moves
        // the next question on.
        asked.push_back(P::getCorrectAnswer());
        P::markExerciseComplete();
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"lion", "bowl", "pineapple"}));
    rt.takeDebugLines();
    EXPECT_EQ(P::getCorrectAnswer(), "") << "a fourth exercise reads no answer";
    EXPECT_EQ(rt.takeDebugLines(), std::vector<std::string>{"no object for letter 1, exercise 4"});
}

TEST_F(PickObjectEngine, DistractorsAreNeverFromTheRowAndNeverRepeatInAGame) {
    for (int letter = 1; letter <= P::LETTER_COUNT; ++letter) {
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            storyModeAt(letter);
            // Letters stay below 977, so no two pairs of letter and seed share a random sequence.
            // Letter 5 with seed 2 gives 1959.
            rt::random().seed(seed * 977 + std::uint64_t(letter));
            auto made = rt.library().create<P>("TestPickObjectLevel");
            made->stop();  // no exercise clip: the draws below are the game's three
            root->addChild(made);
            std::set<std::string> seen;
            for (int k = 1; k <= 3; ++k) {
                const std::string key = P::getRandomIncorrectAnswer();
                EXPECT_TRUE(std::count(P::FULL_LIST.begin(), P::FULL_LIST.end(), key)) << key;
                for (int j = 1; j <= 3; ++j) EXPECT_NE(key, *P::answerFor(letter, j)) << "letter " << letter;
                // Inserting reports false for a key already in the set, which is how a repeated
                // draw is found.
                EXPECT_TRUE(seen.insert(key).second) << key << " drawn twice for letter " << letter;
            }
            EXPECT_EQ(made->last3RandomObjects().size(), 3u);
            made->removeFromParent();
        }
    }
    rt.takeDebugLines();
}

TEST_F(PickObjectEngine, ARejectedDrawSaysWhyAndDrawsAgain) {
    startLevel(1);
    rt.takeDebugLines();
    // Find a seed whose first draw is a key of letter 1's row.
    for (std::uint64_t seed = 1;; ++seed) {
        rt::random().seed(seed);
        // Repeats the engine's own draw: a number from 0 up to 1, times the 84 keys of 28 letters
        // with 3 exercises, rounded down to an index.
        const auto first = std::size_t(std::floor(rt::random().real() * 84));
        if (P::FULL_LIST[first] != "lion") continue;
        // The probe has used up one random number. Seeding again lets the engine draw that same
        // number first.
        rt::random().seed(seed);
        break;
    }
    const std::string key = P::getRandomIncorrectAnswer();
    const auto lines = rt.takeDebugLines();
    // At least the first draw, its rejection and a second draw. More lines follow if that one is
    // rejected too, so the accepted key is compared with the last line.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "random: lion");
    EXPECT_EQ(lines[1], "already used random object: lion");
    EXPECT_EQ(lines.back(), "random: " + key);
}

TEST_F(PickObjectEngine, OnlyTheThirdRightAnswerAndLaterOnesAskForTheLantern) {
    startLevel(2);
    HubLog hub{GameLogic::ON_LANTERN_LEVEL_UP_REQUESTED};
    P::markExerciseComplete();
    P::markExerciseComplete();
    // The log is created after the level has started, so it holds only what these three marks
    // raise, and the first two raise nothing.
    EXPECT_TRUE(hub.types.empty());
    P::markExerciseComplete();
    EXPECT_EQ(hub.types.size(), 1u);
}

TEST_F(PickObjectEngine, TheWrongAnswerReactionIsTheAnimalsGestureAndNoVoice) {
    startLevel(5);
    ActorBase* animal = level->characterActor();
    ASSERT_TRUE(animal);
    P::broadcastIncorrectAnswer();
    EXPECT_EQ(animal->currentLabel(), "incorrect");
    // The whole list is compared instead of searched, so a second sound beside the animal's own
    // would fail the test.
    EXPECT_EQ(played(), std::vector<std::string>{"mp3s/voiceover/generic/animal/animal_no_sound_5_grasshopper.mp3"});
    EXPECT_EQ(P::exercisesCompleted(), 0);
}

TEST_F(PickObjectEngine, VoiceCuesPlayTheirLines) {
    storyModeAt(7);
    auto made = rt.library().create<P>("TestPickObjectLevel");
    // Stopped so that no exercise clip turns up and stores choices of its own before the first cue
    // is tried.
    made->stop();
    root->addChild(made);
    level = made.get();
    rt.audio().takeLog();
    level->sayAnswerChoice1();
    EXPECT_TRUE(played().empty()) << "before any exercise clip there is no object to name";
    // The choices are set by hand, and the expected object files below follow from these two keys.
    P::setAnswerChoices("thread", "sun");
    for (const char* cue : {"sayIntro", "sayAnswerChoice1", "sayAnswerChoice2", "sayCorrect1", "sayCorrect2",
                            "sayCorrect3", "sayClickHereToContinue"})
        runCue(*level, "PickObjectGameMC", cue);
    const std::string v = "mp3s/voiceover/";
    EXPECT_EQ(played(), (std::vector<std::string>{
                            v + "pick_object/po_1_instructions_7_goat.mp3", v + "pick_object/po_object_thread.mp3",
                            v + "pick_object/po_object_sun.mp3", v + "generic/velka/velka_thats_correct.mp3",
                            v + "generic/velka/velka_well_done.mp3", v + "generic/velka/velka_yippe.mp3",
                            v + "generic/velka/velka_click_here_to_continue.mp3"}));
}

TEST_F(PickObjectEngine, TheExitRequestStopsTheVoiceAndPlaysTheExitStretch) {
    startLevel(9);
    // Gives the exit request a voice to cut off; the last entry of the audio log must then be a
    // stop.
    runCue(*level, "PickObjectGameMC", "sayIntro");
    HubLog hub{GameLogic::ON_EXIT_CONTENT_REQUESTED};
    GameLogic::broadcastGoToExitToGameMC();
    EXPECT_EQ(level->currentLabel(), "exit");
    EXPECT_EQ(rt.audio().log().back().action, "stop");
    EXPECT_EQ(hub.types.size(), 1u);
    EXPECT_EQ(GameLogic::currentGameType(), GameType::SENTENCE);
}

TEST_F(PickObjectEngine, SkillModeSkipsTheInstructions50msAfterEntryUnlessTheLevelLeftFirst) {
    GameLogic::beginSkillModeWithGameAndIndex(GameType::PICK_OBJECT, 4);
    auto made = rt.library().create<P>("TestPickObjectLevel");
    made->stop();
    root->addChild(made);
    // A frame lasts about 33 ms. After one the 50 ms have not passed and the level stays on frame
    // 1; after two, at about 67 ms, it has jumped.
    frames(1);
    EXPECT_EQ(made->currentFrame(), 1);
    frames(1);
    EXPECT_EQ(made->currentLabel(), "playGame");

    auto leaving = rt.library().create<P>("TestPickObjectLevel");
    leaving->stop();
    root->addChild(leaving);
    leaving->removeFromParent();
    // Three frames are about 100 ms, well beyond the delay, so a jump that was still pending would
    // have shown.
    frames(3);
    EXPECT_EQ(leaving->currentFrame(), 1);

    storyModeAt(4);
    auto story = rt.library().create<P>("TestPickObjectLevel");
    story->stop();
    root->addChild(story);
    frames(3);
    EXPECT_EQ(story->currentFrame(), 1) << "story mode plays its instructions";
}

class PickObjectWideScreen : public PickObjectTest {
protected:
    PickObjectWideScreen() : PickObjectTest({.screenWidth = 1920, .screenHeight = 1080}) {}
};

TEST_F(PickObjectWideScreen, TheLevelFillsTheWindowAboutTheStageCentre) {
    startLevel(1);
    // At 1920 by 1080 the stage height of 768 corresponds to a width of about 1365, and 1365 over
    // the stage width of 1024 is about 1.333.
    const double s = 4.0 / 3.0;
    EXPECT_NEAR(level->scaleX(), s, 1e-3);
    EXPECT_NEAR(level->scaleY(), s, 1e-3);
    // The centre must map onto itself. Scaling from the corner alone would move x from 512 to
    // about 683.
    const rt::Point centre = level->localToGlobal({512, 384});
    EXPECT_NEAR(centre.x, 512, 0.5);
    EXPECT_NEAR(centre.y, 384, 0.5);
}

} // namespace
} // namespace game::test
