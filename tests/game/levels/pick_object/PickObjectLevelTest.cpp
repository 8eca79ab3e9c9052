/*
 * Plays the complete pick-object level headless and checks what it does frame by frame, for
 * several letters in story and skill mode. The fixture puts the level on the stage and a trace on
 * the audio fills two lists, voices started and sounds stopped, which the tests compare with
 * expected frames and paths. start() has to run first, since the other helpers read the level
 * pointer it sets. The timeline moves when a test advances frames, so the effect of a tap or a
 * broadcast can be checked before the next frame runs. The last test reads the cue sheet itself
 * without playing it.
 */
#include "PickObjectTestSupport.hpp"

#include "game/actors/ActorBase.hpp"
#include "game/actors/HeadBase.hpp"
#include "game/classes/enums/Character.hpp"
#include "game/classes/enums/GameMode.hpp"

#include "rt/CueSheet.hpp"

#include <map>
#include <set>

namespace game::test {
namespace {

using P = PickObjectGameMC;

// Frames on which the timeline stops until the right picture is picked, indexed by exercise number
// minus one.
constexpr int EXERCISE_STOPS[] = {246, 438, 647};
// Frames a right pick jumps to, each one past its stop: 246 leads to 247. The praise starts on
// that same frame.
constexpr int DONE[] = {247, 439, 648};
// The stop after the last praise, held until the game is told to go to its exit.
constexpr int NEXT_WAIT = 689;

// The defaulted comparison lets a whole list of voices be checked in one EXPECT_EQ, covering
// order, frame and path together.
struct Voice {
    int frame;
    std::string path;
    bool operator==(const Voice&) const = default;
};
// GoogleTest finds this by argument-dependent lookup, so a failed comparison prints frames and
// paths instead of raw bytes.
void PrintTo(const Voice& v, std::ostream* os) { *os << v.frame << " " << v.path; }

/// The one level of all letters, run on its own with its cue sheet: voices are noted with the
/// level's frame when they start.
class PickObjectLevel : public PickObjectTest {
protected:
    void start(int letter, bool skill, std::uint64_t seed) {
        if (skill) GameLogic::beginSkillModeWithGameAndIndex(GameType::PICK_OBJECT, letter);
        else storyModeAt(letter);
        // Seeded just before the level is made, so the random draws that follow repeat for a given
        // seed whatever ran earlier.
        rt::random().seed(seed);
        auto made = rt.library().create<P>("PickObjectGameMC_v2");
        ASSERT_TRUE(made);
        // Has to be set before the trace can fire, because the trace reads the level's current
        // frame; the clip itself is handed to the root below.
        level = made.get();
        rt.audio().setTrace([this](const rt::headless::SoundLogEntry& e) {
            // "voiceover/" is 10 characters long, so "mp3s/voiceover/generic/a.mp3" is kept as
            // "generic/a.mp3". Other sounds are left out of this list.
            if (e.action == "play" && e.path.find("/voiceover/") != std::string::npos)
                voices.push_back({level->currentFrame(), e.path.substr(e.path.find("voiceover/") + 10)});
            // Stops keep the full path and are not limited to voices, which is why the tests put
            // "mp3s/voiceover/" in front when they compare.
            if (e.action == "stop") stopped.push_back(e.path);
        });
        root->addChild(std::move(made));
    }
    // The condition is tested before each frame, so one that already holds advances nothing. It is
    // asked again at the end, so a condition first met on the last allowed frame still counts.
    bool runUntil(const std::function<bool()>& done, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames && !done(); ++i) frames(1);
        return done();
    }
    PickObjectExercise* exercise(int k) const { return level->childAs<PickObjectExercise>("exercise" + std::to_string(k) + "MC"); }
    /// Waits until exercise k's pictures take presses.
    PickObjectExercise* waitForExercise(int k) {
        // The clip is looked up anew each time, as it may not be on the timeline yet. On a timeout
        // the failure is recorded and the result may be null.
        EXPECT_TRUE(runUntil([&] { return exercise(k) && exercise(k)->button1()->isPointerEnabled(); })) << "exercise " << k;
        return exercise(k);
    }
    // Built from the button's current frame label and returned without the extension, which
    // callers add.
    std::string objectVoice(PickObjectExerciseButton* b) const { return "pick_object/po_object_" + b->currentFrameLabel(); }
    ActorBase& velka() const { return *level->velkaActor(); }

    std::vector<Voice> voices;
    std::vector<std::string> stopped;
};

struct RunCase {
    int letter;
    bool skill;
    std::uint64_t seed;
};

class PickObjectRuns : public PickObjectLevel, public ::testing::WithParamInterface<RunCase> {};

// Builds the list of expected voices while playing, then compares it in one go, so an extra,
// missing or late voice fails the test as well.
TEST_P(PickObjectRuns, ThreeRightPicksLeadThroughTheirPraisesToNextAndTheGameEndsOnce) {
    const RunCase c = GetParam();
    start(c.letter, c.skill, c.seed);
    HubLog hub{GameLogic::ON_LANTERN_LEVEL_UP_REQUESTED, GameLogic::ON_DISPLAY_NEXT_BUTTON_REQUESTED,
               GameLogic::ON_EXIT_CONTENT_REQUESTED};
    std::vector<Voice> expected;
    const std::string animal(Character::getAnimalAtIndex(c.letter));
    // Skill mode jumps over frame 12, so the instructions are expected in story mode only.
    if (!c.skill) expected.push_back({12, "pick_object/po_1_instructions_" + std::to_string(c.letter) + "_" + animal + ".mp3"});
    // For each exercise, the frames on which picture one and picture two are named; they match the
    // sayAnswerChoice cues listed in the last test.
    const int choiceFrames[3][2] = {{143, 197}, {327, 382}, {518, 573}};
    const char* praise[] = {"generic/velka/velka_thats_correct.mp3", "generic/velka/velka_well_done.mp3",
                            "generic/velka/velka_yippe.mp3"};
    std::set<std::string> distractors;
    for (int k = 1; k <= 3; ++k) {
        PickObjectExercise* ex = waitForExercise(k);
        ASSERT_TRUE(ex);
        ASSERT_TRUE(runUntil([&] { return level->currentFrame() == EXERCISE_STOPS[k - 1]; }));
        // Five more frames show that the timeline really stands at the stop and was not just
        // passing through it.
        frames(5);
        EXPECT_EQ(level->currentFrame(), EXERCISE_STOPS[k - 1]) << "the level waits at exercise stop " << k;
        EXPECT_EQ(ex->correctAnswerString(), *P::answerFor(c.letter, k));
        distractors.insert(ex->incorrectAnswerString());
        expected.push_back({choiceFrames[k - 1][0], objectVoice(ex->button1()) + ".mp3"});
        expected.push_back({choiceFrames[k - 1][1], objectVoice(ex->button2()) + ".mp3"});
        // Checked before each pick, the third included, so the single request counted after the
        // loop must come from the third pick.
        EXPECT_EQ(hub.count(GameLogic::ON_LANTERN_LEVEL_UP_REQUESTED), 0);
        tap(*ex->correctAnswerMC());
        // No frame is advanced between the tap and this check: the jump happens within the press
        // itself.
        EXPECT_EQ(level->currentFrame(), DONE[k - 1]);
        expected.push_back({DONE[k - 1], praise[k - 1]});
    }
    EXPECT_EQ(distractors.size(), 3u) << "three different distractors";
    EXPECT_EQ(hub.count(GameLogic::ON_LANTERN_LEVEL_UP_REQUESTED), 1) << "the lantern moves at the third pick";
    ASSERT_TRUE(runUntil([&] { return level->currentFrame() == NEXT_WAIT; }));
    EXPECT_EQ(hub.count(GameLogic::ON_DISPLAY_NEXT_BUTTON_REQUESTED), 1);
    // One request came with the third pick, the other from the cue on frame 668.
    EXPECT_EQ(hub.count(GameLogic::ON_LANTERN_LEVEL_UP_REQUESTED), 2) << "and is asked once more at 668";
    frames(300);
    EXPECT_EQ(level->currentFrame(), NEXT_WAIT) << "the next wait holds";
    EXPECT_EQ(voices, expected);

    GameLogic::broadcastGoToExitToGameMC();
    EXPECT_EQ(level->currentLabel(), "exit");
    // More than enough frames to reach the end: the two stops at 689 and 809 are 120 frames apart.
    frames(200);
    EXPECT_EQ(level->currentFrame(), 809) << "the exit stretch ends on the last stop";
    EXPECT_EQ(hub.count(GameLogic::ON_EXIT_CONTENT_REQUESTED), 1) << "the game is complete once";
    // In story mode, completing the game moves the progress on to the letter's next activity.
    if (!c.skill) {
        EXPECT_EQ(GameLogic::currentGameType(), GameType::SENTENCE);
    }
    EXPECT_EQ(voices.size(), expected.size()) << "the exit stretch is silent";
}

INSTANTIATE_TEST_SUITE_P(LettersAndModes, PickObjectRuns,
                         ::testing::Values(RunCase{1, false, 3}, RunCase{14, false, 11}, RunCase{28, false, 5},
                                           RunCase{7, true, 2}, RunCase{20, true, 9}),
                         [](const auto& run) {
                             // Gives names such as StoryLetter14 and SkillLetter7. GoogleTest
                             // needs them unique and free of punctuation.
                             return std::string(run.param.skill ? "Skill" : "Story") + "Letter" +
                                    std::to_string(run.param.letter);
                         });

TEST_F(PickObjectLevel, SkillModeSkipsToPlayGameAndTheFirstVoiceNamesTheFirstPicture) {
    start(3, true, 1);
    frames(3);
    EXPECT_EQ(level->currentLabel(), "playGame");
    waitForExercise(1);
    ASSERT_FALSE(voices.empty());
    EXPECT_EQ(voices.front().frame, 143);
}

TEST_F(PickObjectLevel, TheCharactersLookAtPictureOneWhileItIsNamedThenAtPictureTwo) {
    start(2, false, 4);
    ASSERT_TRUE(runUntil([&] { return level->currentFrame() == 143; }));
    EXPECT_EQ(velka().currentLabel(), "pointRight");
    for (ActorBase* a : {level->velkaActor(), level->temborActor(), level->characterActor()})
        EXPECT_EQ(a->headMC()->currentTurn(), "right") << a->toString();
    // Picture two is named from frame 197; the turn to it is checked four frames later.
    ASSERT_TRUE(runUntil([&] { return level->currentFrame() == 201; }));
    EXPECT_EQ(velka().currentLabel(), "pointLeft");
    for (ActorBase* a : {level->velkaActor(), level->temborActor(), level->characterActor()})
        EXPECT_EQ(a->headMC()->currentTurn(), "left") << a->toString();
}

TEST_F(PickObjectLevel, AnEarlyRightPickJumpsToThePraiseAndSkipsTheRestOfTheSegment) {
    start(9, false, 6);
    PickObjectExercise* ex = waitForExercise(1);
    // The tap must land before 237 for the test to mean anything: the jump to 247 then passes over
    // the turn on that frame.
    ASSERT_LT(level->currentFrame(), 237) << "the pictures take presses before the segment's last turns";
    tap(*ex->correctAnswerMC());
    EXPECT_EQ(level->currentFrame(), DONE[0]);
    EXPECT_EQ(voices.back().path, "generic/velka/velka_thats_correct.mp3");
    EXPECT_EQ(velka().headMC()->currentTurn(), "left") << "Velka's turn back to the centre at 237 never came";
}

TEST_F(PickObjectLevel, AWrongPickCutsTheNameShortWithTheAnimalsNoAndTheLevelWaits) {
    start(12, false, 8);
    PickObjectExercise* ex = waitForExercise(1);
    ASSERT_TRUE(runUntil([&] { return level->currentFrame() == EXERCISE_STOPS[0]; }));
    // Answer 1 means button one is right, so button two is the wrong one, and the reverse.
    const PickObjectExerciseButton* wrong = ex->correctAnswer() == 1 ? ex->button2() : ex->button1();
    tap(*wrong);
    // Picture two was named last, so its voice is the one cut off, whichever button is tapped.
    EXPECT_EQ(stopped.back(), "mp3s/voiceover/" + objectVoice(ex->button2()) + ".mp3");
    EXPECT_EQ(voices.back().path, "generic/animal/animal_no_sound_12_turtle.mp3");
    frames(60);
    EXPECT_EQ(level->currentFrame(), EXERCISE_STOPS[0]);
    EXPECT_EQ(P::exercisesCompleted(), 0);
}

TEST_F(PickObjectLevel, NextDuringTheLastPraiseCutsItShortAndEndsTheGameAtOnce) {
    start(4, false, 2);
    HubLog hub{GameLogic::ON_EXIT_CONTENT_REQUESTED};
    for (int k = 1; k <= 3; ++k) tap(*waitForExercise(k)->correctAnswerMC());
    // Frame 660 lies after the praise starts on 648 and before the wait on 689, so the broadcast
    // arrives while the timeline is still running.
    ASSERT_TRUE(runUntil([&] { return level->currentFrame() == 660; }));
    GameLogic::broadcastGoToExitToGameMC();
    EXPECT_EQ(stopped.back(), "mp3s/voiceover/generic/velka/velka_yippe.mp3");
    EXPECT_EQ(level->currentLabel(), "exit");
    // Only the exit request is listened for, so one entry means it was sent once, and without a
    // further frame.
    EXPECT_EQ(hub.types.size(), 1u);
}

TEST_F(PickObjectLevel, TheCueSheetGivesEachCharacterItsShareOfTheChoreography) {
    const rt::Symbol* symbol = rt.library().find("PickObjectGameMC_v2");
    ASSERT_TRUE(symbol && symbol->cueSheet());
    std::map<std::string, int> calls;
    std::set<int> gestureFrames;
    std::set<std::string> operations;
    std::vector<std::pair<int, std::string>> flow;
    for (const auto& cue : symbol->cueSheet()->cues()) {
        // Cues aimed at a slot are the characters' gestures, counted by slot alias; the rest are
        // the level's own calls and keep their order.
        if (cue.target == rt::CueSheet::Cue::Target::Slot) {
            ++calls[cue.slot->alias];
            // Gesture frames are counted only up to the next wait, while the calls and operation
            // names cover the exit stretch too.
            if (cue.frame < NEXT_WAIT) gestureFrames.insert(cue.frame);
            operations.insert(cue.op->name);
        } else {
            flow.emplace_back(cue.frame, cue.op->name);
        }
    }
    EXPECT_EQ(calls, (std::map<std::string, int>{{"V", 65}, {"T", 35}, {"A", 36}}));
    // Several characters may move on one frame, so there are fewer distinct frames than calls.
    EXPECT_EQ(gestureFrames.size(), 101u);
    EXPECT_EQ(operations.size(), 26u);
    EXPECT_EQ(flow, (std::vector<std::pair<int, std::string>>{
                        {1, "setVelkaAndTembor"}, {12, "sayIntro"}, {143, "sayAnswerChoice1"}, {197, "sayAnswerChoice2"},
                        {246, "stop"}, {247, "sayCorrect1"}, {327, "sayAnswerChoice1"}, {382, "sayAnswerChoice2"},
                        {438, "stop"}, {439, "sayCorrect2"}, {518, "sayAnswerChoice1"}, {573, "sayAnswerChoice2"},
                        {647, "stop"}, {648, "sayCorrect3"}, {654, "showNextButtonInMainMenu"},
                        {668, "showLanternLevelUpAnimation"}, {689, "stop"}, {809, "stop"}}));
}

} // namespace
} // namespace game::test
