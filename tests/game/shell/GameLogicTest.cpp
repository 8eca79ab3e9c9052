/*
 * Drives GameLogic through story and skill runs and checks its state, its debug lines, the stored
 * count and the events that ask the screens to change. A test loads a stored count, begins a run
 * and calls markSingleGameComplete once for each finished game. A story takes one letter through
 * intro, tracing, pick_accent, pick_object, sentence and coloring, while a skill run repeats one
 * game over rising letters. The state is static, so what one call leaves behind is what the next
 * one starts from. Sounds are checked through the log of the headless audio.
 */
#include "game/classes/GameLogic.hpp"
#include "game/classes/enums/GameMode.hpp"
#include "game/classes/enums/GameType.hpp"
#include "game/classes/SoundFX.hpp"
#include "game/classes/VoiceOver.hpp"

#include "ShellTestSupport.hpp"

#include <algorithm>
#include <filesystem>

namespace game {
namespace {

using test::EventLog;
using test::ShellTest;

class GameLogicTest : public ShellTest {
protected:
    /// Story mode at letter L, with `count` letters completed, standing on `type`.
    void storyAt(int count, int letter, std::string_view type) {
        // The count is loaded before the story begins at intro, and each mark then finishes one
        // activity, so standing on COLORING takes five. `type` must be one the story order
        // reaches, or the loop does not end.
        launchWithStored(count);
        GameLogic::beginStoryModeWithLetterIndex(letter);
        while (GameLogic::currentGameType() != type) GameLogic::markSingleGameComplete();
        // Leaves the debug output empty, so a test can compare it with just the lines of its own
        // calls.
        rt.takeDebugLines();
    }
};

TEST_F(GameLogicTest, LoadingReadsTheCountAndClampsWhatNoRunCouldHaveSaved) {
    struct Case {
        const char* what;
        // nullopt stands for a store without the entry, which is not the same as a stored 0.
        std::optional<rt::Value> stored;
        int count;
        std::vector<std::string> lines;
        const char* note = nullptr;
    };
    // A fraction is cut, not rounded, so 3.7 loads as 3. A text or a flag counts as 0 without a
    // note, even the text "5". The note for 1e300 shows 1000000000, so the value is already
    // limited before the clamp to 28 reports it.
    const Case cases[] = {
        {"nothing stored", std::nullopt, 0, {"Loaded letters completed: 0"}},
        {"a count", 4, 4, {"Loaded letters completed: 4"}},
        {"all letters", 28, 28, {"Loaded letters completed: 28"}},
        {"a fraction", 3.7, 3, {"Loaded letters completed: 3"}},
        {"text", "5", 0, {"Loaded letters completed: 0"}},
        {"a flag", true, 0, {"Loaded letters completed: 0"}},
        // The clamp's note goes to the diagnostics, not the game's debug output.
        {"too many", 35, 28, {"Loaded letters completed: 28"}, "out of range: 35, using 28"},
        {"negative", -4, 0, {"Loaded letters completed: 0"}, "out of range: -4, using 0"},
        {"huge", 1e300, 28, {"Loaded letters completed: 28"}, "out of range: 1000000000, using 28"},
    };
    for (const auto& c : cases) {
        if (c.stored)
            store()->set(Constants::LETTERS_COMPLETED_ID, *c.stored);
        else
            store()->remove(Constants::LETTERS_COMPLETED_ID);
        rt.takeDebugLines();
        // The diagnostics are not emptied between rows, so their number before loading tells a new
        // note from one left by an earlier row.
        const std::size_t notesBefore = rt.diagnosticLines().size();
        GameLogic::loadSavedData();
        EXPECT_EQ(GameLogic::lettersCompleted(), c.count) << c.what;
        // Loading also sets the current letter to the next one to learn. With 28 letters completed
        // that is 29, one past the last letter.
        EXPECT_EQ(GameLogic::currentLetter(), c.count + 1) << c.what;
        EXPECT_EQ(rt.debugLines(), c.lines) << c.what;
        const auto& notes = rt.diagnosticLines();
        const bool noted = notes.size() > notesBefore && notes.back().find(c.note ? c.note : "") != std::string::npos;
        EXPECT_EQ(noted, c.note != nullptr) << c.what;
    }
}

TEST_F(GameLogicTest, StartsWithNoModeNoTypeAndNoLetter) {
    EXPECT_EQ(GameLogic::currentGameMode(), GameMode::NONE);
    EXPECT_EQ(GameLogic::currentGameType(), GameType::NONE);
    // Before anything is loaded the letter is 0. Loading an empty store makes it 1, so 0 marks a
    // game that has no letter set.
    EXPECT_EQ(GameLogic::currentLetter(), 0);
    EXPECT_EQ(GameLogic::lettersCompleted(), 0);
}

TEST_F(GameLogicTest, StoryOrderMovesOnOneActivityAndWritesBothLines) {
    // COLORING has no row of its own as a starting point, because it ends the story instead of
    // moving on; the next test covers it.
    const std::pair<std::string_view, std::string_view> order[] = {
        {GameType::INTRO, GameType::TRACING},         {GameType::TRACING, GameType::PICK_ACCENT},
        {GameType::PICK_ACCENT, GameType::PICK_OBJECT}, {GameType::PICK_OBJECT, GameType::SENTENCE},
        {GameType::SENTENCE, GameType::COLORING},
    };
    for (auto [from, to] : order) {
        storyAt(5, 2, from);
        EventLog events;
        GameLogic::markSingleGameComplete();
        EXPECT_EQ(rt.debugLines(), (std::vector<std::string>{"mark current: " + std::string(from),
                                                             "switching from: " + std::string(from) + " to " +
                                                                 std::string(to)}));
        // The log line holds the mode, type and letter at the moment of delivery, so it shows that
        // the new type is set before the event goes out.
        EXPECT_EQ(events.lines,
                  std::vector<std::string>{"onExitContentRequested Story Mode/" + std::string(to) + "/2"});
        // Returns to no mode before the next row launches and begins its own story.
        GameLogic::resetGameModeAndLetterIndex();
    }
}

TEST_F(GameLogicTest, EndOfColoringResetsBeforeTheSwitchingLine) {
    // Letter 2 of 5 was completed before, so this ending resets the state but leaves the count
    // alone.
    storyAt(5, 2, GameType::COLORING);
    EventLog events;
    GameLogic::markSingleGameComplete();
    // The first line is written before the reset and still names coloring. The second is written
    // after it, so both of its names read as unset.
    EXPECT_EQ(rt.debugLines(), (std::vector<std::string>{"mark current: coloring",
                                                         "switching from: No Game Type Set to No Game Type Set"}));
    EXPECT_EQ(events.lines, std::vector<std::string>{"onExitContentRequested No Game Mode Set/No Game Type Set/0"});
    EXPECT_EQ(GameLogic::lettersCompleted(), 5);
    EXPECT_FALSE(GameLogic::didJustCompleteALevel());
}

TEST_F(GameLogicTest, CompletionCountsOnlyTheNextNewLetter) {
    struct Case {
        int count, letter, countAfter;
        bool saved;
    };
    // A letter counts when it equals the count plus one: 6 after 5 does, 3 and 7 do not. With 28
    // done the next would be 29, so letter 28 adds nothing.
    const Case cases[] = {
        {0, 1, 1, true},     // a first run's first letter
        {5, 6, 6, true},     // the next new letter
        {5, 3, 5, false},    // a letter done before
        {5, 7, 5, false},    // a letter past the next one (no menu offers it)
        {28, 28, 28, false}, // everything done
    };
    for (const auto& c : cases) {
        storyAt(c.count, c.letter, GameType::COLORING);
        // The count is already in memory, so this text does not change the run. It shows up an
        // unwanted save that would write the same number again, such as 5 over 5.
        store()->set(Constants::LETTERS_COMPLETED_ID, "untouched");
        GameLogic::markSingleGameComplete();
        EXPECT_EQ(GameLogic::lettersCompleted(), c.countAfter) << c.count << "/" << c.letter;
        // Reading the flag also clears it, so a completed row does not carry over into the next.
        EXPECT_EQ(GameLogic::didJustCompleteALevel(), c.saved) << c.count << "/" << c.letter;
        EXPECT_EQ(*storedCount(), c.saved ? rt::Value(c.countAfter) : rt::Value("untouched"));
        const bool savingLine = std::find(rt.debugLines().begin(), rt.debugLines().end(),
                                          "Saved letters completed: " + std::to_string(c.countAfter)) !=
                                rt.debugLines().end();
        EXPECT_EQ(savingLine, c.saved) << c.count << "/" << c.letter;
    }
}

TEST_F(GameLogicTest, LeavingColoringEarlyCountsNothing) {
    storyAt(0, 1, GameType::COLORING);
    GameLogic::exitGameEarly();
    EXPECT_EQ(GameLogic::lettersCompleted(), 0);
    EXPECT_FALSE(GameLogic::didJustCompleteALevel());
    // The 0 is the one the launch stored; leaving early does not touch it.
    EXPECT_EQ(*storedCount(), rt::Value(0));
}

// Two launches one after the other, each its own run: no fixture holds a run meanwhile.
TEST(GameLogicLaunches, CompletedLetterIsSavedAndLoadedByTheNextLaunch) {
    const auto dir = std::filesystem::temp_directory_path() / "shell-tests-store";
    // The directory has a fixed name, so a count left by a run that broke off has to go before the
    // first launch reads it.
    std::filesystem::remove_all(dir);
    {
        // The block ends the first run before the second is made, which leaves the files in `dir`
        // as the link between them.
        rt::headless::HeadlessRuntime run(rt::headless::HeadlessOptions{.storeDir = dir});
        GameLogic::loadSavedData();
        GameLogic::beginStoryModeWithLetterIndex(1);
        // Six marks finish intro, tracing, pick_accent, pick_object, sentence and coloring. The
        // sixth counts the letter and saves it.
        for (int game = 0; game < 6; ++game) GameLogic::markSingleGameComplete();
        EXPECT_EQ(GameLogic::lettersCompleted(), 1);
    }
    rt::headless::HeadlessRuntime next(rt::headless::HeadlessOptions{.storeDir = dir});
    EXPECT_EQ(GameLogic::lettersCompleted(), 0);  // nothing carries over but the store
    GameLogic::loadSavedData();
    EXPECT_EQ(GameLogic::lettersCompleted(), 1);
    EXPECT_EQ(GameLogic::currentLetter(), 2);
    std::filesystem::remove_all(dir);
}

TEST_F(GameLogicTest, FailedFlushKeepsTheCountInMemoryAndTheLineTellsWhatIsStored) {
    launchWithStored(2);
    // Set after the launch, so the stored 2 is already in place and just the later save fails.
    rt.memoryStores()->setFailFlush(true);
    GameLogic::beginStoryModeWithLetterIndex(3);
    rt.takeDebugLines();
    for (int game = 0; game < 6; ++game) GameLogic::markSingleGameComplete();
    EXPECT_EQ(GameLogic::lettersCompleted(), 3);
    EXPECT_TRUE(GameLogic::didJustCompleteALevel());
    const auto& lines = rt.debugLines();
    // The line gives the 2 that is in the store, while the count in memory is already 3.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Saved letters completed: 2"), lines.end());
    // The next letter is still open in this run.
    GameLogic::beginStoryModeWithLetterIndex(4);
    // Letter 4 counts because memory holds 3. Had the failed save put the count back to 2, letter
    // 4 would lie past the next one and be passed over.
    rt.memoryStores()->setFailFlush(false);
    for (int game = 0; game < 6; ++game) GameLogic::markSingleGameComplete();
    EXPECT_EQ(GameLogic::lettersCompleted(), 4);
    EXPECT_NE(std::find(rt.debugLines().begin(), rt.debugLines().end(), "Saved letters completed: 4"),
              rt.debugLines().end());
}

/// A store provider that cannot open any store.
class NoStores : public rt::StoreProvider {
public:
    // A null pointer is how this provider tells its caller that there is no store.
    std::shared_ptr<rt::KeyValueStore> open(std::string_view) override { return nullptr; }
};

TEST_F(GameLogicTest, StoreThatCannotBeOpenedNeverStopsTheGame) {
    // The fixture has its stores already, so they are replaced first and the count is loaded again
    // without one.
    rt.runtime().platform().stores = std::make_shared<NoStores>();
    GameLogic::loadSavedData();
    // Without a store the count is 0, which makes letter 1 the next to learn, as on a first run.
    EXPECT_EQ(GameLogic::currentLetter(), 1);
    GameLogic::beginStoryModeWithLetterIndex(1);
    rt.takeDebugLines();
    for (int game = 0; game < 6; ++game) GameLogic::markSingleGameComplete();
    EXPECT_EQ(GameLogic::lettersCompleted(), 1);
    const auto& lines = rt.debugLines();
    // The letter counts in memory, but the line reports 0 because nothing could be stored.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Saved letters completed: 0"), lines.end());
}

TEST_F(GameLogicTest, SkillRunPlaysEachLetterUpToTheLastCompletedThenGoesHome) {
    launchWithStored(5);
    EventLog events;
    GameLogic::beginSkillModeWithGameAndIndex(GameType::TRACING, 3);
    rt.takeDebugLines();
    // The run begins at 3 and each mark moves it on by one. Letters 4 and 5 are within the 5
    // completed; 6 is past them, so the third mark ends the run.
    for (int game = 0; game < 3; ++game) GameLogic::markSingleGameComplete();
    EXPECT_EQ(rt.debugLines(), (std::vector<std::string>{"current: 4    : completed: 5", "current: 5    : completed: 5",
                                                         "current: 6    : completed: 5"}));
    // Beginning the run raises the first event, which leaves the menu. The last one carries no
    // mode and no letter, because the state is reset before it goes out.
    EXPECT_EQ(events.lines, (std::vector<std::string>{
                                "onExitMenuRequested Skill Mode/tracing/3",
                                "onExitContentRequested Skill Mode/tracing/4",
                                "onExitContentRequested Skill Mode/tracing/5",
                                "onExitContentRequested No Game Mode Set/No Game Type Set/0",
                            }));
    EXPECT_EQ(GameLogic::lettersCompleted(), 5);
    EXPECT_FALSE(GameLogic::didJustCompleteALevel());
    EXPECT_TRUE(GameLogic::didJustExitSkillMode());
    // The game type outlives the reset, so it can still be asked for after the run.
    EXPECT_EQ(GameLogic::lastSkillModeGameType(), "tracing");
}

TEST_F(GameLogicTest, SkillRunBegunAtTheLastCompletedLetterPlaysOneGame) {
    launchWithStored(5);
    GameLogic::beginSkillModeWithGameAndIndex(GameType::PICK_OBJECT, 5);
    // The next letter would be 6, past the 5 completed, so the first mark already ends the run.
    GameLogic::markSingleGameComplete();
    EXPECT_EQ(GameLogic::currentGameMode(), GameMode::NONE);
    EXPECT_EQ(GameLogic::currentLetter(), 0);
}

TEST_F(GameLogicTest, OneShotsAreReadOnce) {
    storyAt(0, 1, GameType::COLORING);
    GameLogic::markSingleGameComplete();
    // Beginning a skill run is enough to set the skill flag and the last game type; the run is not
    // ended here. The flag of the completed letter is still there afterwards.
    GameLogic::beginSkillModeWithGameAndIndex(GameType::INTRO, 1);
    EXPECT_TRUE(GameLogic::didJustCompleteALevel());
    EXPECT_FALSE(GameLogic::didJustCompleteALevel());
    EXPECT_TRUE(GameLogic::didJustExitSkillMode());
    EXPECT_FALSE(GameLogic::didJustExitSkillMode());
    EXPECT_EQ(GameLogic::lastSkillModeGameType(), "intro");
    EXPECT_EQ(GameLogic::lastSkillModeGameType(), "No Game Type Set");
}

TEST_F(GameLogicTest, GameEndingWithNoModeStillAsksToLeaveTheContent) {
    EventLog events;
    // No launch and no run come before this call. It writes a line in place of "mark current" and
    // changes no state, but the exit request still goes out.
    GameLogic::markSingleGameComplete();
    EXPECT_EQ(rt.debugLines(), std::vector<std::string>{"Can't mark game as complete"});
    EXPECT_EQ(events.lines, std::vector<std::string>{"onExitContentRequested No Game Mode Set/No Game Type Set/0"});
}

TEST_F(GameLogicTest, GoingBackFollowsTheBackTableAndStopsVoiceAndEffect) {
    // This is not simply the story order backwards: from intro it goes to sentence, not to
    // coloring. The letter stays 4 throughout, so going back does not leave the letter.
    const std::pair<std::string_view, std::string_view> table[] = {
        {GameType::INTRO, GameType::SENTENCE},       {GameType::TRACING, GameType::INTRO},
        {GameType::PICK_ACCENT, GameType::TRACING},  {GameType::PICK_OBJECT, GameType::PICK_ACCENT},
        {GameType::SENTENCE, GameType::PICK_OBJECT}, {GameType::COLORING, GameType::SENTENCE},
    };
    for (auto [from, to] : table) {
        storyAt(5, 4, from);
        VoiceOver::velkaYippe();
        SoundFX::pop5();
        // Empties the log after the two sounds have started, so the stops found below come from
        // going back.
        rt.audio().takeLog();
        rt.takeDebugLines();
        EventLog events;
        GameLogic::goBackToPreviousGame();
        EXPECT_EQ(rt.debugLines(), (std::vector<std::string>{"mark current: " + std::string(from),
                                                             "switching from: " + std::string(from) + " to " +
                                                                 std::string(to)}));
        EXPECT_EQ(events.lines, std::vector<std::string>{"onExitContentRequested Story Mode/" + std::string(to) + "/4"});
        const auto stops = paths("stop");
        // Looks for the path among the stops instead of comparing the whole list, so other stops
        // may stand beside it.
        EXPECT_NE(std::find(stops.begin(), stops.end(), "mp3s/voiceover/generic/velka/velka_yippe.mp3"), stops.end());
        // pop5 plays the file pop2b.mp3, so the log has to be searched for that path.
        EXPECT_NE(std::find(stops.begin(), stops.end(), "mp3s/soundfx/pop2b.mp3"), stops.end());
        GameLogic::resetGameModeAndLetterIndex();
    }
}

TEST_F(GameLogicTest, GoingBackOutsideStoryModeChangesNothing) {
    launchWithStored(5);
    GameLogic::beginSkillModeWithGameAndIndex(GameType::TRACING, 2);
    VoiceOver::velkaYippe();
    rt.takeDebugLines();
    // The voice is playing by now. An empty log afterwards means that the refused call did not
    // stop it.
    rt.audio().takeLog();
    EventLog events;
    GameLogic::goBackToPreviousGame();
    EXPECT_EQ(rt.debugLines(), std::vector<std::string>{"can't go back in skill mode"});
    EXPECT_TRUE(events.lines.empty());
    EXPECT_TRUE(rt.audio().log().empty());
    EXPECT_EQ(GameLogic::currentGameType(), GameType::TRACING);
}

TEST_F(GameLogicTest, LeavingASkillRunEarlyReturnsToTheSkillMenu) {
    launchWithStored(5);
    GameLogic::beginSkillModeWithGameAndIndex(GameType::PICK_ACCENT, 2);
    SoundFX::pop5();
    rt.audio().takeLog();
    EventLog events;
    GameLogic::exitGameEarly();
    // The state is reset before the event, so a listener already sees no mode. It can learn the
    // run's game from lastSkillModeGameType, which still answers pick_accent.
    EXPECT_EQ(events.lines, std::vector<std::string>{"onExitContentRequested No Game Mode Set/No Game Type Set/0"});
    const auto stops = paths("stop");
    EXPECT_EQ(std::count(stops.begin(), stops.end(), "mp3s/soundfx/pop2b.mp3"), 0);  // effects play on
    EXPECT_TRUE(GameLogic::didJustExitSkillMode());
    EXPECT_EQ(GameLogic::lastSkillModeGameType(), "pick_accent");
}

TEST_F(GameLogicTest, ReplayKeepsTheStateAndStopsVoiceAndEffect) {
    storyAt(5, 4, GameType::PICK_OBJECT);
    VoiceOver::velkaYippe();
    SoundFX::pop5();
    rt.audio().takeLog();
    EventLog events;
    GameLogic::replayGame();
    // The request carries the type and letter that were already set, so the same activity is asked
    // for again.
    EXPECT_EQ(events.lines, std::vector<std::string>{"onExitContentRequested Story Mode/pick_object/4"});
    // The whole list is compared here, so replaying stops the voice first, then the effect, and no
    // music.
    EXPECT_EQ(paths("stop"), (std::vector<std::string>{"mp3s/voiceover/generic/velka/velka_yippe.mp3",
                                                       "mp3s/soundfx/pop2b.mp3"}));
}

TEST_F(GameLogicTest, SkipStopsVoiceAndEffectThenAsksForTheSkip) {
    // No run has begun: stopping the sounds and asking for the skip do not depend on a mode.
    VoiceOver::velkaYippe();
    SoundFX::pop5();
    rt.audio().takeLog();
    EventLog events;
    GameLogic::skipContentInstructions();
    EXPECT_EQ(paths("stop"), (std::vector<std::string>{"mp3s/voiceover/generic/velka/velka_yippe.mp3",
                                                       "mp3s/soundfx/pop2b.mp3"}));
    EXPECT_EQ(events.types(), std::vector<std::string>{"onSkipInstructionsRequested"});
}

TEST_F(GameLogicTest, PauseStopsTheThreePlayersAndAsksForTheOverlayOnlyWhenTold) {
    for (bool dispatch : {true, false}) {
        // Launches anew for both values, so the second round does not start from the resumed first
        // one.
        launchWithStored(0);
        GameLogic::playMusicOnAppLaunch();
        VoiceOver::velkaYippe();
        SoundFX::pop5();
        rt.audio().takeLog();
        EventLog events;
        GameLogic::pauseGame(dispatch);
        // The players stop in the order music, voice, effect for both values. The flag decides
        // about the event alone.
        EXPECT_EQ(paths("stop"), (std::vector<std::string>{"mp3s/music/Al Hamza 30sec Loop 1.mp3",
                                                           "mp3s/voiceover/generic/velka/velka_yippe.mp3",
                                                           "mp3s/soundfx/pop2b.mp3"}))
            << dispatch;
        EXPECT_EQ(events.types(), dispatch ? std::vector<std::string>{"onPauseGameRequested"} : std::vector<std::string>{});
        rt.audio().takeLog();
        // Takes up all three sounds again in the same order, whether or not the overlay was asked
        // for.
        GameLogic::resumeGame();
        EXPECT_EQ(played(), (std::vector<std::string>{"mp3s/music/Al Hamza 30sec Loop 1.mp3",
                                                      "mp3s/voiceover/generic/velka/velka_yippe.mp3",
                                                      "mp3s/soundfx/pop2b.mp3"}));
    }
}

TEST_F(GameLogicTest, BroadcastsAndHidesRaiseOnlyTheirEvent) {
    const std::pair<void (*)(), const char*> cases[] = {
        {GameLogic::broadcastGoToExitToGameMC, "onGoToExitGameMCRequested"},
        {GameLogic::broadcastShowNextButtonInMainMenu, "onDisplayNextButtonRequested"},
        {GameLogic::broadcastShowNextButtonInMainMenuNoAnimation, "onDisplayNextButtonNoAnimationRequested"},
        {GameLogic::broadcastLevelUpLantern, "onLanternLevelUpRequested"},
        {GameLogic::hideContentSkipButton, "onHideSkipButtonRequested"},
        {GameLogic::hideContentBackButton, "onHideBackButtonRequested"},
    };
    // A running story gives the events a state to show, so each line also proves that raising the
    // event left mode, type and letter as they were.
    storyAt(5, 4, GameType::TRACING);
    rt.audio().takeLog();
    for (auto [raise, type] : cases) {
        // A new log for each case, so its list holds the one event of that call.
        EventLog events;
        raise();
        EXPECT_EQ(events.lines, std::vector<std::string>{std::string(type) + " Story Mode/tracing/4"});
    }
    // Checked once after the loop, so a sound or debug line from any of the six calls would show.
    EXPECT_TRUE(rt.audio().log().empty());
    EXPECT_TRUE(rt.debugLines().empty());
}

/// Listens to the exit request and, from inside it, begins the next request: the hub delivers
/// at once, so the listener sees the state that was just set and may call back in.
class Reentrant : public rt::Trackable {
public:
    void onExitMenu(rt::Event&) {
        seen.push_back(GameLogic::currentGameType());
        // Just the first delivery calls back in. A second one would add an entry to `seen` without
        // moving the game on again.
        if (seen.size() == 1) GameLogic::markSingleGameComplete();
    }
    void onExitContent(rt::Event&) { seen.push_back("content " + GameLogic::currentGameType()); }
    std::vector<std::string> seen;
};

TEST_F(GameLogicTest, EventsAreDeliveredAtOnceAfterTheStateChanged) {
    launchWithStored(0);
    Reentrant listener;
    GameLogic::addEventListener(GameLogic::ON_EXIT_MENU_REQUESTED, &listener, &Reentrant::onExitMenu);
    // The same listener and method are added twice on purpose. "intro" still appears once below,
    // and one removal is enough to leave the event without a listener.
    GameLogic::addEventListener(GameLogic::ON_EXIT_MENU_REQUESTED, &listener, &Reentrant::onExitMenu);
    GameLogic::addEventListener(GameLogic::ON_EXIT_CONTENT_REQUESTED, &listener, &Reentrant::onExitContent);
    GameLogic::beginStoryModeWithLetterIndex(1);
    listener.seen.push_back("returned");
    // Beginning the story sets intro and calls the listener, whose mark moves the game to tracing
    // and delivers the exit request inside the first event. "returned" comes last because both
    // deliveries end before beginStoryModeWithLetterIndex does.
    EXPECT_EQ(listener.seen, (std::vector<std::string>{"intro", "content tracing", "returned"}));
    EXPECT_TRUE(GameLogic::hasEventListener(GameLogic::ON_EXIT_MENU_REQUESTED));
    GameLogic::removeEventListener(GameLogic::ON_EXIT_MENU_REQUESTED, &listener, &Reentrant::onExitMenu);
    EXPECT_FALSE(GameLogic::hasEventListener(GameLogic::ON_EXIT_MENU_REQUESTED));
}

TEST_F(GameLogicTest, TraceMeWritesTheFourStateValues) {
    launchWithStored(2);
    GameLogic::beginSkillModeWithGameAndIndex(GameType::PICK_OBJECT, 1);
    rt.takeDebugLines();
    // The mode and type are written as their texts, the letter and the count as plain numbers.
    GameLogic::traceMe();
    EXPECT_EQ(rt.debugLines(), (std::vector<std::string>{"currentGameModeString: Skill Mode",
                                                         "currentGameTypeString: pick_object",
                                                         "currentLetterIndex: 1", "lettersCompletedCount: 2"}));
}

TEST_F(GameLogicTest, IncrementCountsOneMoreLetterUpTo28AndSavesNothing) {
    launchWithStored(27);
    GameLogic::incrementCompletedLetter();
    EXPECT_EQ(GameLogic::lettersCompleted(), 28);
    // The first call goes from 27 to 28 and this one meets the limit, so both leave 28.
    GameLogic::incrementCompletedLetter();
    EXPECT_EQ(GameLogic::lettersCompleted(), 28);
    // The store keeps the 27 of the launch, since this call changes the count in memory alone.
    EXPECT_EQ(storedCount(), rt::Value(27));
}

TEST_F(GameLogicTest, ResetDataWritesZeroToTheStoreAndLeavesTheCountInMemory) {
    launchWithStored(6);
    GameLogic::resetData();
    EXPECT_EQ(storedCount(), rt::Value(0));
    // The running game goes on with its 6 letters; the 0 takes effect when the data is next
    // loaded.
    EXPECT_EQ(GameLogic::lettersCompleted(), 6);
    GameLogic::loadSavedData();
    EXPECT_EQ(GameLogic::lettersCompleted(), 0) << "the next launch starts afresh";
}

TEST_F(GameLogicTest, DevelopmentHooksStartAStoryAnywhereAndPresetTheCount) {
    launchWithStored(1);
    GameLogic::setLettersCompletedForTesting(40);
    EXPECT_EQ(GameLogic::lettersCompleted(), 28);
    GameLogic::setLettersCompletedForTesting(4);
    EXPECT_EQ(GameLogic::lettersCompleted(), 4);
    // Presetting the count moves the current letter as loading does, here to 4 + 1 = 5.
    EXPECT_EQ(GameLogic::currentLetter(), 5);
    EXPECT_EQ(storedCount(), rt::Value(1)) << "nothing is saved";

    // Sets mode, type and letter in one step, without playing the activities before it. Letter 9
    // lies well past the next letter, 5, so the count does not hold it back.
    GameLogic::skipToGameTypeAndLetterIndex(GameType::SENTENCE, 9);
    EXPECT_EQ(GameLogic::currentGameMode(), GameMode::STORY);
    EXPECT_EQ(GameLogic::currentGameType(), GameType::SENTENCE);
    EXPECT_EQ(GameLogic::currentLetter(), 9);
    EXPECT_EQ(played(), std::vector<std::string>{"mp3s/music/letter_9_wolf_loop_3.mp3"}) << "its letter's track";
    GameLogic::markSingleGameComplete();
    EXPECT_EQ(GameLogic::currentGameType(), GameType::COLORING) << "the story order goes on from there";
    // The played sounds are still the one track from the skip: moving on within a letter does not
    // start its music again.
    EXPECT_EQ(played().size(), 1u);
}

TEST_F(GameLogicTest, LaunchMusicIsTheNextLetterToLearn) {
    // A count of 0 makes letter 1 the next to learn, so its track is expected.
    launchWithStored(0);
    GameLogic::playMusicOnAppLaunch();
    EXPECT_EQ(played(), std::vector<std::string>{"mp3s/music/Al Hamza 30sec Loop 1.mp3"});
}

} // namespace
} // namespace game
