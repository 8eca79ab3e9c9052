/*
 * Puts levels, content holders and self-scaling clips on a headless stage and checks which events
 * they raise, which frame they show and how they are placed. A test sets the state in GameLogic,
 * shows a clip, moves frames or time on, and then reads the EventLog and the debug lines. The
 * order matters: a level copies the state when it is made and a holder picks its frame when it
 * joins the stage, so the game mode and letter have to be set before that.
 */
#include "game/classes/GameBase.hpp"
#include "game/classes/GameLogic.hpp"
#include "game/classes/GameRootMC.hpp"
#include "game/classes/GlobalMaskMC.hpp"
#include "game/classes/IntroBackgroundMC.hpp"
#include "game/classes/enums/GameType.hpp"
#include "game/Registration.hpp"

#include "ShellTestSupport.hpp"

#include "rt/Clip.hpp"
#include "rt/Stage.hpp"
#include "rt/Symbol.hpp"

namespace game {
namespace {

using test::EventLog;
using test::ShellTest;

/// A level of 12 frames: instructions, "playGame" at 5, "exit" at 10.
class GameBaseTest : public ShellTest {
protected:
    GameBaseTest() {
        // The symbols and their classes are in the library before link() is called. BareLevel has
        // the same 12 frames but no labels, for the test of a skip that finds no "playGame".
        rt.library().add(rt::Symbol::make("TestLevel", 12, {{"playGame", 5}, {"exit", 10}}));
        rt.library().add(rt::Symbol::make("BareLevel", 12));
        rt.library().classes().add<GameBase>("TestLevel");
        rt.library().classes().add<GameBase>("BareLevel");
        rt.library().link();
        rt.stage().setRoot(rt::Clip::make());
        launchWithStored(5);
    }
    rt::Clip& root() { return *rt.stage().root(); }
    std::shared_ptr<GameBase> make(const char* symbol = "TestLevel") { return rt.library().create<GameBase>(symbol); }
    /// Makes a level and puts it on the stage, stopped on frame 1.
    std::shared_ptr<GameBase> onStage(const char* symbol = "TestLevel") {
        // make() comes first, so the level has copied the game state by the time it joins. It is
        // stopped before it joins, so passing time does not move it off frame 1.
        auto level = make(symbol);
        level->stop();
        root().addChild(level);
        return level;
    }
};

TEST_F(GameBaseTest, CopiesTheStateWhenMadeAndKeepsIt) {
    GameLogic::beginStoryModeWithLetterIndex(4);
    // This moves the story from intro to tracing before the level is made. The second call, after
    // it is made, moves the game on to pick_accent, yet the level still answers "tracing".
    GameLogic::markSingleGameComplete();
    auto level = make();
    GameLogic::markSingleGameComplete();
    EXPECT_EQ(level->letterIndex(), 4);
    EXPECT_EQ(level->gameMode(), "Story Mode");
    EXPECT_EQ(level->gameType(), "tracing");
}

TEST_F(GameBaseTest, ReachingExitReportsTheGameOncePerStay) {
    GameLogic::beginStoryModeWithLetterIndex(4);
    auto level = onStage();
    // Drops the lines written while setting up, so the comparison below sees just what playing the
    // level causes.
    rt.takeDebugLines();
    EventLog events;
    level->play();
    rt.stage().advanceFrames(9);  // plays into "exit"
    EXPECT_EQ(level->currentFrame(), 10);
    EXPECT_EQ(rt.takeDebugLines(), (std::vector<std::string>{"exiting game", "mark current: intro",
                                                             "switching from: intro to tracing"}));
    // The way from frame 1 to 10 passes "playGame" at frame 5, which raises the skip button event
    // first.
    EXPECT_EQ(events.types(), (std::vector<std::string>{"onHideSkipButtonRequested", "onExitContentRequested"}));
    // The level stays on the stage while it enters "exit" and "playGame" a second time, and
    // neither raises its event again.
    level->gotoAndStop(1);
    level->gotoAndPlay("exit");
    level->gotoAndStop("playGame");
    EXPECT_TRUE(rt.debugLines().empty());
    EXPECT_EQ(events.types().size(), 2u);
    // A second report would have moved the story on from tracing to pick_accent.
    EXPECT_EQ(GameLogic::currentGameType(), GameType::TRACING);
}

TEST_F(GameBaseTest, JumpToExitReportsLikePlayingIntoIt) {
    GameLogic::beginStoryModeWithLetterIndex(4);
    auto level = onStage();
    EventLog events;
    level->gotoAndStop("exit");
    // The jump passes over frame 5 without showing it, so no skip button event comes before the
    // exit request.
    EXPECT_EQ(events.types(), std::vector<std::string>{"onExitContentRequested"});
}

TEST_F(GameBaseTest, RemovalRewindsToFrameOneAndAReturnWatchesAgain) {
    GameLogic::beginStoryModeWithLetterIndex(4);
    auto level = onStage();
    level->gotoAndPlay(3);
    rt.takeDebugLines();
    EventLog events;
    // The test's own pointer keeps the level alive after the stage lets go of it, so the rewound
    // level can be looked at and added again.
    root().removeChild(level.get());
    EXPECT_EQ(level->currentFrame(), 1);
    EXPECT_FALSE(level->isPlaying());
    EXPECT_EQ(rt.takeDebugLines(), std::vector<std::string>{"GAME BASE 1 REMOVED"});
    level->gotoAndStop("exit");  // off the stage: silent
    level->gotoAndStop(1);
    EXPECT_TRUE(events.lines.empty());
    root().addChild(level);
    level->gotoAndStop("exit");
    EXPECT_EQ(events.types(), std::vector<std::string>{"onExitContentRequested"});
}

TEST_F(GameBaseTest, SkillModeHidesTheBackButtonOnce100MsAfterEachEntry) {
    GameLogic::beginSkillModeWithGameAndIndex(GameType::TRACING, 2);
    // Beginning a run raises onExitMenuRequested itself, so the log is opened after it to keep
    // that event out.
    EventLog events;
    auto level = onStage();
    // The two checks stand at 90 and 130 ms, on either side of the 100 ms mark. The 500 ms after
    // them show that the timer does not repeat.
    rt.stage().advance(90);
    EXPECT_TRUE(events.lines.empty());
    rt.stage().advance(40);
    EXPECT_EQ(events.types(), std::vector<std::string>{"onHideBackButtonRequested"});
    rt.stage().advance(500);
    EXPECT_EQ(events.types().size(), 1u);
}

TEST_F(GameBaseTest, StoryModeNeverHidesTheBackButton) {
    GameLogic::beginStoryModeWithLetterIndex(2);
    EventLog events;
    auto level = onStage();
    rt.stage().advance(500);
    EXPECT_TRUE(events.lines.empty());
}

TEST_F(GameBaseTest, BackButtonIsHiddenEvenWhenTheLevelLeftBeforeTheTimer) {
    GameLogic::beginSkillModeWithGameAndIndex(GameType::TRACING, 2);
    EventLog events;
    {
        // The level leaves at 40 ms and the block then drops the test's pointer to it. The event
        // must still come at its time, so the timer may not depend on the level being on the
        // stage.
        auto level = onStage();
        rt.stage().advance(40);
        root().removeChild(level.get());
    }
    rt.stage().advance(200);
    EXPECT_EQ(events.types(), std::vector<std::string>{"onHideBackButtonRequested"});
}

TEST_F(GameBaseTest, SkipButtonIsHiddenBeforeTheBackButtonWhenPlayBeginsEarly) {
    GameLogic::beginSkillModeWithGameAndIndex(GameType::TRACING, 2);
    EventLog events;
    auto level = onStage();
    // Play begins at 50 ms, halfway to the back button's 100 ms, which fixes the order of the two
    // events.
    rt.stage().timers().callLater(50, [&] { level->gotoAndPlay("playGame"); });
    rt.stage().advance(200);
    EXPECT_EQ(events.types(), (std::vector<std::string>{"onHideSkipButtonRequested", "onHideBackButtonRequested"}));
}

TEST_F(GameBaseTest, SkipJumpsToPlayGameOrSaysTheClipHasNone) {
    auto level = onStage();
    level->skipContentInstructions();
    EXPECT_EQ(level->currentFrame(), 5);
    EXPECT_TRUE(level->isPlaying());
    auto bare = onStage("BareLevel");
    // Frame 3 is neither the first frame nor a labelled one, so a skip that rewinds or jumps by
    // mistake can be told from one that leaves the clip alone.
    bare->gotoAndStop(3);
    rt.takeDebugLines();
    bare->skipContentInstructions();
    EXPECT_EQ(rt.debugLines(), std::vector<std::string>{"No frame 'playGame' in : BareLevel"});
    EXPECT_EQ(bare->currentFrame(), 3);
    EXPECT_FALSE(bare->isPlaying());
}

TEST_F(GameBaseTest, CuesRaiseTheirEvents) {
    auto level = onStage();
    EventLog events;
    // The level has joined the stage, but no story or skill run has begun: the three cues raise
    // their events without one.
    level->showNextButtonInMainMenu();
    level->showNextButtonInMainMenuNoAnimation();
    level->showLanternLevelUpAnimation();
    EXPECT_EQ(events.types(), (std::vector<std::string>{"onDisplayNextButtonRequested",
                                                        "onDisplayNextButtonNoAnimationRequested",
                                                        "onLanternLevelUpRequested"}));
}

/// Content holders and the two self-scaling clips, built from the shell's registrations.
class HolderTest : public ShellTest {
protected:
    HolderTest() : ShellTest(rt::headless::HeadlessOptions{.screenWidth = 1280, .screenHeight = 800}) {
        registerShellClasses(rt.library().classes());
        // The highest frame a holder needs is 28 + 10 = 38, which fits in 40.
        auto holder = rt::Symbol::make("TracingGamesMC", 40);
        // The symbol's name differs from its class here, so the class has to be named; the two
        // symbols below bear the names of their classes.
        holder->setClassName("GameRootMC");  // as the content gives it
        rt.library().add(holder);
        rt.library().add(rt::Symbol::make("GlobalMaskMC", 1));
        rt.library().add(rt::Symbol::make("IntroBackgroundMC", 90));
        rt.library().link();
        rt.stage().setRoot(rt::Clip::make());
        launchWithStored(27);
    }
    // The returned pointer does not own the clip. The root holds it, so the pointer is good until
    // the clip is removed and released.
    rt::Clip* show(const char* symbol) { return rt.stage().root()->addChild(rt.library().create(symbol)); }
};

TEST_F(HolderTest, HolderShowsTheFrameOfTheCurrentLetterPlusTen) {
    for (int letter : {1, 17, 28}) {
        GameLogic::beginStoryModeWithLetterIndex(letter);
        rt::Clip* holder = show("TracingGamesMC");
        // Letter 1 gives frame 11, letter 17 gives 27 and letter 28 gives 38.
        EXPECT_EQ(holder->currentFrame(), letter + 10);
        EXPECT_FALSE(holder->isPlaying());
        EXPECT_DOUBLE_EQ(holder->scaleX(), 1.2001953125);
        EXPECT_DOUBLE_EQ(holder->scaleY(), 1.2001953125);
        rt.stage().root()->removeChild(holder);
        // Ends the story, so the next round begins from no mode.
        GameLogic::exitGameEarly();
    }
}

TEST_F(HolderTest, HolderKeepsItsLetterUntilItJoinsTheStageAgain) {
    GameLogic::beginSkillModeWithGameAndIndex(GameType::TRACING, 3);
    rt::Clip* holder = show("TracingGamesMC");
    // Moves the skill run from letter 3 to 4. The holder stays on 3 + 10 = 13, even when taken off
    // the stage, and goes to 14 when it joins again.
    GameLogic::markSingleGameComplete();
    rt.stage().advanceFrames(3);
    EXPECT_EQ(holder->currentFrame(), 13);
    auto held = rt.stage().root()->removeChild(holder);
    EXPECT_EQ(held->currentFrame(), 13);
    rt.stage().root()->addChild(held);
    EXPECT_EQ(held->currentFrame(), 14);
}

TEST_F(HolderTest, HolderAndSelfScalingClipsGrowAboutTheStageCentreAndStayThere) {
    GameLogic::beginStoryModeWithLetterIndex(4);
    const double s = 1.2001953125;
    for (const char* symbol : {"TracingGamesMC", "GlobalMaskMC", "IntroBackgroundMC"}) {
        rt::Clip* clip = show(symbol);
        // Scaling about the centre leaves the point (512, 384) where it was, so the clip's
        // position has to make up for the growth.
        const rt::Point centre = clip->localToGlobal({512, 384});
        EXPECT_NEAR(centre.x, 512, 1e-9) << symbol;
        EXPECT_NEAR(centre.y, 384, 1e-9) << symbol;
        // The activity's x 0..1024 and y 64..704 fill the 16:10 screen.
        const rt::Rect visible{512 - 512 * s, 0, 1024 * s, 768};
        EXPECT_NEAR(clip->localToGlobal({0, 64}).x, visible.x, 1e-9) << symbol;
        EXPECT_NEAR(clip->localToGlobal({0, 64}).y, 384 - 320 * s, 1e-9) << symbol;
        EXPECT_NEAR(clip->localToGlobal({1024, 704}).x, visible.right(), 1e-9) << symbol;
    }
    // Joining the stage again does not move it on.
    auto held = rt.stage().root()->removeChild(rt.stage().root()->childAt(0));
    rt.stage().root()->addChild(held);
    EXPECT_NEAR(held->localToGlobal({512, 384}).x, 512, 1e-9);
    EXPECT_NEAR(held->localToGlobal({512, 384}).y, 384, 1e-9);
    // A scale applied on top of the old one would give s * s, about 1.44.
    EXPECT_DOUBLE_EQ(held->scaleX(), s);
}

TEST_F(HolderTest, ResetShowsFrameOneStopped) {
    GameLogic::beginStoryModeWithLetterIndex(9);
    auto* holder = dynamic_cast<GameRootMC*>(show("TracingGamesMC"));
    ASSERT_TRUE(holder);
    // Letter 9 puts the holder on frame 19. Playing it first means reset() has to both rewind and
    // stop it.
    holder->play();
    holder->reset();
    EXPECT_EQ(holder->currentFrame(), 1);
    EXPECT_FALSE(holder->isPlaying());
}

TEST_F(HolderTest, MaskAndIntroBackgroundScaleThemselvesAndTheBackgroundRestsAt77) {
    rt::Clip* mask = show("GlobalMaskMC");
    rt::Clip* background = show("IntroBackgroundMC");
    EXPECT_DOUBLE_EQ(mask->scaleX(), 1.2001953125);
    EXPECT_DOUBLE_EQ(mask->scaleY(), 1.2001953125);
    EXPECT_DOUBLE_EQ(background->scaleX(), 1.2001953125);
    // 100 steps are more than the clip's 90 frames, so a background that did not stop at 77 would
    // have run past it.
    rt.stage().advanceFrames(100);
    EXPECT_EQ(background->currentFrame(), 77);
}

} // namespace
} // namespace game
