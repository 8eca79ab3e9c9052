/*
 * Checks the course of one game of the level: drawing the vowels, praising or refusing answers,
 * the stops of story and skill mode, and the exit. Each draw takes one of three vowels and jumps
 * to its segment, and the opening vowel is saved in static state so that the next game opens with
 * another. Most tests use the fixture's level and compare its frame or label, the sounds played
 * and the debug lines. Those lists are emptied before a step whose own output is to be compared.
 */
#include "PickAccentTestSupport.hpp"

#include "game/classes/enums/GameType.hpp"

#include "rt/Random.hpp"

#include <set>

namespace game {
namespace {

using test::PickAccentLevelTest;

TEST_F(PickAccentLevelTest, EachGameDrawsTheThreeVowelsAndNeverOpensWithTheOpeningOfTheGameBefore) {
    auto level = makeLevel();
    level->stop();
    int previousFirst = 3;  // a run's first game never opens with "ee"
    // A fixed seed for each round makes a failure repeatable by its number.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        rt::random().seed(seed);
        root().addChild(level);
        // Entering the set-up frame makes the first draw; frames 20 and 30 make the second and
        // third. The answer is read after each, since the next draw replaces it.
        level->gotoAndStop(SETUP);
        std::vector<int> drawn{level->correctAnswer()};
        level->gotoAndStop(20);
        drawn.push_back(level->correctAnswer());
        level->gotoAndStop(30);
        drawn.push_back(level->correctAnswer());
        // After a game that opened with 2, the next may open with 1 or 3 only.
        EXPECT_NE(drawn[0], previousFirst) << "seed " << seed;
        EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()), (std::set<int>{1, 2, 3})) << "seed " << seed;
        EXPECT_EQ(PickAccentGameMC::savedCorrectAnswerFromPreviousGame(), drawn[0]);
        previousFirst = drawn[0];
        // The level has to leave the stage, so that adding it again begins a new game with a full
        // set of vowels.
        root().removeChild(level.get());
    }
}

TEST_F(PickAccentLevelTest, EachDrawJumpsToItsVowelsSegmentWithThePicturesOpen) {
    start();
    // From frame 1 this many steps reach the set-up frame, whose draw moves the level on to the
    // segment at once.
    rt.stage().advanceFrames(SETUP - 1);
    const int vowel = level().correctAnswer();
    EXPECT_EQ(level().currentLabel(), "exercise" + std::to_string(vowel));
    EXPECT_EQ(exercise().exerciseIndex(), 1);
    EXPECT_EQ(exercise().correctAnswer(), vowel);
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(picture(k).isPointerEnabled()) << "a clip that first shows on the set-up frame";
    // One of the three vowels is drawn, so two are left.
    EXPECT_EQ(level().gameAnswers().size(), 2u);
}

TEST_F(PickAccentLevelTest, AFourthDrawSaysSoAndLeavesTheLevelWhereItIs) {
    start();
    rt.stage().advanceFrames(SETUP - 1);
    // The set-up frame made the first draw; these two use up the rest.
    level().pickAnswer();
    level().pickAnswer();
    // A known frame to compare with, as the draws above have moved the level.
    level().gotoAndStop(STOP3);
    rt.takeDebugLines();
    level().pickAnswer();
    EXPECT_EQ(level().currentFrame(), STOP3);
    EXPECT_EQ(rt.takeDebugLines(), std::vector<std::string>{"No answer left to pick in : TestLevel"});
}

TEST_F(PickAccentLevelTest, AGameInStoryModePraisesEachRightAnswerAndWaitsAtTheStoryStop) {
    test::HubCounter lanterns(GameLogic::ON_LANTERN_LEVEL_UP_REQUESTED);
    start();
    runToStop();
    const auto vowelVoice = [](int v) { return std::string("pa_1_9_wolf_") + (v == 1 ? "ah" : v == 2 ? "ou" : "ee"); };
    std::vector<int> order;
    for (int k = 1; k <= 3; ++k) {
        // Noted before the answer, because the next draw changes the level's vowel. The expected
        // voices are built from this order, whatever it is.
        order.push_back(level().correctAnswer());
        answerRight();
        EXPECT_EQ(PickAccentGameMC::exercisesCompleted(), k);
        runToStop();
    }
    EXPECT_EQ(level().currentFrame(), STORY_STOP);
    // The vowels follow the draw, but the praise follows the count of right answers: correct,
    // great, well done. The voice for the next exercise comes last, on the way to the story stop.
    EXPECT_EQ(takePlayed(), (std::vector<std::string>{
        vowelVoice(order[0]), "pop2b", "animal_correct_9_wolf", "metal_bell01",
        vowelVoice(order[1]), "pop2b", "animal_great_9_wolf", "metal_bell01",
        vowelVoice(order[2]), "pop2b", "animal_well_done_9_wolf", "metal_bell01", "animal_next_exercise_9_wolf"}));
    EXPECT_EQ(lanterns.count, 1);
    EXPECT_EQ(exercise().exerciseIndex(), 4) << "free play";
}

TEST_F(PickAccentLevelTest, SkillModeSkipsToPlayGameAndWaitsAtTheSkillStopWithoutTheNextExerciseVoice) {
    GameLogic::beginSkillModeWithGameAndIndex(GameType::PICK_ACCENT, 9);
    start();
    // The skip to frame 5 comes 50 ms after the level enters the stage. At 40 ms it is still
    // ahead, and at 40 + 34 = 74 ms it is done.
    rt.stage().advance(40);
    EXPECT_LT(level().currentFrame(), 5);
    rt.stage().advance(34);
    EXPECT_GE(level().currentFrame(), 5) << "50 ms after the stage entry";
    runToStop();
    for (int k = 1; k <= 3; ++k) {
        answerRight();
        runToStop();
    }
    EXPECT_EQ(level().currentFrame(), SKILL_STOP);
    for (const auto& s : takePlayed()) EXPECT_NE(s, "animal_next_exercise_9_wolf");
    EXPECT_EQ(exercise().exerciseIndex(), 4);
}

TEST_F(PickAccentLevelTest, AWrongAnswerMakesTheAnimalReactEveryTimeAndCountsNothing) {
    start();
    runToStop();
    const int wrong = level().correctAnswer() % 3 + 1;
    takePlayed();
    for (int i = 0; i < 2; ++i) {
        tap(picture(wrong));
        rt.stage().advance(700);
        EXPECT_EQ(level().characterActor()->currentLabel(), "incorrect");
        // Takes the animal off its reaction, so that the second round can pass only if it reacts
        // anew.
        level().characterActor()->gotoAndStop(1);
    }
    EXPECT_EQ(takePlayed(), (std::vector<std::string>{"pop2b", "animal_no_sound_9_wolf", "pop2b", "animal_no_sound_9_wolf"}));
    EXPECT_EQ(PickAccentGameMC::exercisesCompleted(), 0);
    // The segments lie 10 frames apart, so vowel 3 waits at STOP1 + 20.
    EXPECT_EQ(level().currentFrame(), STOP1 + 10 * (level().correctAnswer() - 1));
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(picture(k).isPointerEnabled());
}

TEST_F(PickAccentLevelTest, TheExitRequestCutsTheVoiceAndReportsTheGameOnce) {
    start();
    runToStop();
    test::HubCounter reported(GameLogic::ON_EXIT_CONTENT_REQUESTED);
    // Runs one voice cue by hand, so that the exit request has a voice to stop.
    test::runCue(level(), "PickAccentGameMC", "sayClickCorrect");
    GameLogic::broadcastGoToExitToGameMC();
    EXPECT_EQ(level().currentLabel(), "exit");
    EXPECT_EQ(rt.audio().log().back().action, "stop") << "the voice is cut";
    // Moves the level off the exit label, so that the second jump can be seen; the report must
    // still be counted once.
    level().gotoAndStop(1);
    GameLogic::broadcastGoToExitToGameMC();
    EXPECT_EQ(level().currentLabel(), "exit") << "a second request jumps again";
    EXPECT_EQ(reported.count, 1);
    runToStop();
    EXPECT_EQ(level().currentFrame(), LAST_STOP);
}

TEST_F(PickAccentLevelTest, JumpsToMissingLabelsAndAMissingExerciseClipSaySoAndMoveNothing) {
    addSymbols(R"({"name": "BareLevel", "class": "TestLevel", "frames": 20})");
    // Skill mode makes the level try its skip to "playGame", which this symbol lacks.
    GameLogic::beginSkillModeWithGameAndIndex(GameType::PICK_ACCENT, 9);
    auto bare = rt.library().create<PickAccentGameMC>("BareLevel");
    bare->gotoAndStop(7);
    root().addChild(bare);
    rt.takeDebugLines();
    // Gives the 50 ms skip time to run, so its line comes before those of the calls below.
    rt.stage().advance(100);  // the skill-mode skip
    bare->pickAnswer();
    const std::string drawn = std::to_string(bare->correctAnswer());
    bare->stopForStoryMode();
    GameLogic::broadcastGoToExitToGameMC();
    EXPECT_EQ(bare->currentFrame(), 7);
    // The lines stand in the order of the steps, the skip first and the exit last. They name the
    // class TestLevel, not the symbol BareLevel.
    EXPECT_EQ(rt.takeDebugLines(), (std::vector<std::string>{
        "No frame 'playGame' in : TestLevel", "No frame 'exercise" + drawn + "' in : TestLevel",
        "No exercise MC in : TestLevel", "No exercise MC in : TestLevel", "No frame 'exit' in : TestLevel"}));
}

} // namespace
} // namespace game
