/*
 * Tests the level clip that frames a tracing game: its spoken and sound cues, the jump to
 * "playGame" in skill mode, the jump to "exit" on request, and what becomes of these once the
 * level has left the stage. The mode comes from the shared GameLogic state set through story() and
 * skill(), so it has to be set before a level is shown if the skip is to depend on it. Effects are
 * observed through the lists of sounds, stopped sounds, debug lines and activity events.
 */
#include "TracingTestSupport.hpp"
#include "../EngineCues.hpp"

#include "game/actors/ActorBase.hpp"
#include "game/classes/TracingGameMC.hpp"
#include "game/classes/VoiceOver.hpp"

#include <algorithm>
#include <functional>

namespace game::test {
namespace {

/// A level of 40 frames with "playGame" at 20 and "exit" at 30, and one without either label.
class TracingGameMCTest : public TracingTest {
protected:
    // The labels lie apart from each other and from frame 1, so the current frame alone tells
    // which jump took place. BareLevel has the same class, so both missing-label messages name
    // TG_Level_3.
    TracingGameMCTest() {
        addSymbols(R"({"symbols": [
            {"name": "Level", "class": "TG_Level_3", "frames": 40, "labels": [["playGame", 20], ["exit", 30]]},
            {"name": "BareLevel", "class": "TG_Level_3", "frames": 40},
            {"name": "Kid", "class": "ActorBase"}
        ]})");
    }
    /// A cue of the tracing engine's table, as the level's cue sheet runs it.
    static std::function<void(TracingGameMC&)> cue(std::string op) {
        // The name is captured by value, so the function can outlive the call that made it. The
        // level is passed only when the cue runs, which lets the table of cases be built before
        // any level exists.
        return [op](TracingGameMC& level) { runCue(level, "TracingGameMC", op); };
    }
    /// Makes a level and shows it, standing still on frame 1.
    std::shared_ptr<TracingGameMC> show(const char* symbol = "Level") {
        // Stopped first, the level moves only if its own code moves it. The returned handle keeps
        // it alive after it is taken off the stage, which the tests on leaving rely on.
        auto level = make<TracingGameMC>(symbol);
        level->stop();
        root->addChild(level);
        return level;
    }
};

TEST_F(TracingGameMCTest, EachCuePlaysItsLineOrEffectInTheModeAtTheCall) {
    struct Case {
        std::string name;
        std::function<void(TracingGameMC&)> cue;
        std::string mode;  // "story", "skill" or "none"
        std::vector<std::string> expected;
    };
    const std::string voice = "mp3s/voiceover/tracing/";
    const std::string fx = "mp3s/soundfx/";
    // Instructions are spoken in story mode only, while congratulations are spoken in every mode:
    // short in skill mode, and in full when no mode is set.
    const std::vector<Case> cases = {
        {"Velka's turn", cue("sayVelkasTurnVoiceOver"), "story", {voice + "tracing_1_velka_turn.mp3@1"}},
        {"Tembor's turn", cue("sayTemborsTurnVoiceOver"), "skill", {voice + "tracing_2_tembor_turn.mp3@1"}},
        {"alternate turn", cue("sayVelkasTurnAlternateVoiceOver"), "story",
         {voice + "tracing_1_alternate_18_spider.mp3@1"}},
        {"instructions in story mode", cue("sayCharacterInstructions"), "story",
         {voice + "tracing_3_connect_dots_18_spider.mp3@1"}},
        {"instructions in skill mode", cue("sayCharacterInstructions"), "skill", {}},
        {"instructions with no mode", cue("sayCharacterInstructions"), "none", {}},
        {"congratulations in story mode", cue("sayCongratulations"), "story",
         {voice + "tracing_4_congratulations.mp3@1"}},
        {"congratulations in skill mode", cue("sayCongratulations"), "skill",
         {voice + "tracing_4_congratulations_short.mp3@1"}},
        {"congratulations with no mode", cue("sayCongratulations"), "none",
         {voice + "tracing_4_congratulations.mp3@1"}},
        {"trampoline", cue("sfxTrampolineBoing"), "story", {fx + "boing_2.mp3@0.4"}},
        {"jet 1", cue("sfxJetWhoosh1"), "story", {fx + "whoosh_big_1.mp3@0.2"}},
        {"jet 2", cue("sfxJetWhoosh2"), "story", {fx + "whoosh_big_2.mp3@0.2"}},
        {"jet 3", cue("sfxJetWhoosh3"), "story", {fx + "whoosh_big_3.mp3@0.2"}},
        {"mouse click", cue("sfxMouseClick"), "story", {fx + "computer_mac_mouse_click_04.mp3@0.4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        story(18);
        auto level = show();
        // The mode changes after the level was shown in story mode, so a level that remembered the
        // mode from its showing would fail the skill and "none" cases.
        if (c.mode == "skill") skill(18);
        if (c.mode == "none") GameLogic::resetGameModeAndLetterIndex();
        sounds();
        c.cue(*level);
        EXPECT_EQ(sounds(), c.expected);
        root->removeChild(level.get());
        frames(1);
    }
}

// In skill mode the instructions are silent and must return without touching the current voice.
// Congratulations do speak in this mode and so cut it.
TEST_F(TracingGameMCTest, SilentInstructionsLeaveTheVoiceThatIsPlaying) {
    skill(4);
    auto level = show();
    runCue(*level, "TracingGameMC", "sayVelkasTurnVoiceOver");
    level->sayCharacterInstructions();
    EXPECT_TRUE(stopped().empty());
    level->sayCongratulations();
    EXPECT_EQ(stopped(), std::vector<std::string>{"mp3s/voiceover/tracing/tracing_1_velka_turn.mp3"})
        << "a spoken cue cuts the voice before it";
}

TEST_F(TracingGameMCTest, ShowingTheLevelWritesTypeModeAndLetter) {
    story(3);
    show();
    const auto lines = debugLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "tracing : Story Mode : 3"), lines.end());
}

// The 50 ms fall between the first frame at 33 ms and the second at 67 ms, so the jump shows on
// the second. The level was stopped by show(), so playing afterwards is the work of the skip.
TEST_F(TracingGameMCTest, InSkillModeTheLevelPlaysFromPlayGameFiftyMillisecondsAfterItWasMade) {
    skill(5);
    ActivityEvents events;
    auto level = show();
    frames(1);  // 33 ms
    EXPECT_EQ(level->currentFrame(), 1);
    frames(1);  // 67 ms
    EXPECT_EQ(level->currentFrame(), 20);
    EXPECT_TRUE(level->isPlaying());
    EXPECT_EQ(events.count(GameLogic::ON_HIDE_SKIP_BUTTON_REQUESTED), 1);
}

TEST_F(TracingGameMCTest, InStoryModeNothingSkips) {
    story(5);
    auto level = show();
    frames(10);
    EXPECT_EQ(level->currentFrame(), 1);
}

// The skip is pending when each level goes, and it must have no effect in either case: the first
// level is off the stage but still held, the second is destroyed.
TEST_F(TracingGameMCTest, TheSkillSkipDoesNothingForALevelThatLeftOrWasFreed) {
    skill(5);
    auto left = show();
    frames(1);
    // Only 33 ms have passed, so the skip is not yet due. The two frames that follow carry the
    // time to 100 ms, past the moment it would have run.
    root->removeChild(left.get());
    frames(2);
    EXPECT_EQ(left->currentFrame(), 1) << "a level off the stage stays where it was rewound";
    EXPECT_FALSE(left->isPlaying());

    auto freed = show();
    const rt::Weak<TracingGameMC> gone(freed.get());
    ActivityEvents events;
    // Three steps are needed before the level is gone: the stage lets go, the test drops its own
    // handle, and the detached clips are collected. The weak reference then shows whether anything
    // else still held it.
    root->removeChild(freed.get());
    freed.reset();
    rt::collectDetachedClips();
    EXPECT_FALSE(gone.get()) << "the pending skip holds nothing that keeps the level alive";
    debugLines();
    frames(3);  // the call is dropped with the level: nothing jumps, nothing is said
    EXPECT_TRUE(debugLines().empty());
    EXPECT_EQ(events.count(GameLogic::ON_HIDE_SKIP_BUTTON_REQUESTED), 0);
}

// Each jump looks up its label first and reports a missing one, leaving the playhead on frame 1.
// The messages differ only in the label they name.
TEST_F(TracingGameMCTest, AMissingLabelIsADebugLineAndTheLevelStaysWhereItIs) {
    skill(5);
    auto level = show("BareLevel");
    debugLines();
    frames(2);
    EXPECT_EQ(level->currentFrame(), 1);
    EXPECT_EQ(debugLines(), std::vector<std::string>{"No frame 'playGame' in : TG_Level_3"});

    GameLogic::broadcastGoToExitToGameMC();
    EXPECT_EQ(level->currentFrame(), 1);
    const auto lines = debugLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "No frame 'exit' in : TG_Level_3"), lines.end());
}

// One request cuts the voice, jumps to "exit" and sets the level playing, though it was stopped at
// 25. The jump can be repeated, but the end of the game is announced only the first time.
TEST_F(TracingGameMCTest, TheExitRequestCutsTheVoiceAndPlaysTheExitStretchTheGameEndingOnce) {
    story(6);
    ActivityEvents events;
    auto level = show();
    level->gotoAndStop(25);  // the next wait
    level->sayCongratulations();
    GameLogic::broadcastGoToExitToGameMC();
    EXPECT_EQ(stopped(), std::vector<std::string>{"mp3s/voiceover/tracing/tracing_4_congratulations.mp3"});
    EXPECT_EQ(level->currentFrame(), 30);
    EXPECT_TRUE(level->isPlaying());
    GameLogic::broadcastGoToExitToGameMC();  // a second request jumps again
    EXPECT_EQ(level->currentFrame(), 30);
    EXPECT_EQ(events.count(GameLogic::ON_EXIT_CONTENT_REQUESTED), 1) << "the game is complete once";
}

TEST_F(TracingGameMCTest, ALevelThatLeftBeforeItsEndNoLongerHearsTheExitRequest) {
    story(6);
    auto level = show();
    // Moving to frame 10 first makes the rewind visible, since leaving the stage puts the level
    // back on frame 1. The test still holds the level, so its silence comes from having left and
    // not from being destroyed.
    level->gotoAndStop(10);
    root->removeChild(level.get());
    EXPECT_EQ(level->currentFrame(), 1);
    GameLogic::broadcastGoToExitToGameMC();
    EXPECT_EQ(level->currentFrame(), 1);
    EXPECT_FALSE(level->isPlaying());
}

// The level refers to its actors without keeping them alive. Dropping the only handle to the first
// actor destroys it, and its slot then reads null while the other slot is unaffected. A null actor
// is accepted and read back as null.
TEST_F(TracingGameMCTest, ActorSlotsLetGoOfClipsThatAreGone) {
    story(3);
    auto level = show();
    auto velka = make<ActorBase>("Kid");
    auto tembor = make<ActorBase>("Kid");
    level->setActors(velka.get(), tembor.get(), nullptr);
    EXPECT_EQ(level->velkaActor(), velka.get());
    EXPECT_EQ(level->temborActor(), tembor.get());
    EXPECT_EQ(level->characterActor(), nullptr);
    velka.reset();
    EXPECT_EQ(level->velkaActor(), nullptr);
    EXPECT_EQ(level->temborActor(), tembor.get());
}

} // namespace
} // namespace game::test
