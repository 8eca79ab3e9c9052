/*
 * Presses and releases at stage points on single buttons and compares three records: events of the
 * progress model, debug lines and sound effects started. Placing a button or preparing it can
 * leave entries in those records, so they are cleared just before the touch that counts. GameLogic
 * is shared by all instances, which is why the mode is set again before each row of a table. The
 * coloring tests add a small game symbol of their own, since the email button acts through the
 * game that holds it.
 */
#include "ButtonTestSupport.hpp"

#include "game/buttons/ColoringEmailButton.hpp"
#include "game/buttons/ColoringSavePhotoButton.hpp"
#include "game/buttons/NextButton.hpp"
#include "game/buttons/SkipButton.hpp"
#include "game/classes/ColoringGame.hpp"
#include "game/classes/enums/GameMode.hpp"
#include "game/classes/enums/GameType.hpp"

namespace game::test {
namespace {

using ButtonsTest = ButtonTest;
using Strings = std::vector<std::string>;

// Down acts as the finger lands; Click waits until it is lifted over the button.
enum class Trigger { Down, Click };

struct ButtonCase {
    const char* symbol;
    const char* name;
    Trigger trigger;
    Strings events;
    // Lines the operation writes itself; the pop's own line follows them and is added by the test.
    Strings debugLines;
};

// Story mode at letter 1 ("intro") for every row, so the back-one-game button has somewhere to go.
const ButtonCase kButtonCases[] = {
    {"BackButton", "leaveButtonMC", Trigger::Click, {"onExitContentRequested"}, {}},
    {"PauseButton", "pauseButtonMC", Trigger::Down, {"onPauseGameRequested"}, {}},
    {"NextButton", "nextButtonMC", Trigger::Down, {"onGoToExitGameMCRequested"}, {}},
    {"ReplayButton", "replayButtonMC", Trigger::Down, {"onExitContentRequested"}, {"refresh touched."}},
    {"SkipButton", "skipButtonMC", Trigger::Down, {"onSkipInstructionsRequested"}, {}},
    {"SkipBackButton", "backButtonMC", Trigger::Down, {"onExitContentRequested"},
     {"mark current: intro", "switching from: intro to missing_letter"}},
};

TEST_F(ButtonsTest, EachButtonCallsItsOperationOnItsTriggerThenPops) {
    for (const ButtonCase& c : kButtonCases) {
        SCOPED_TRACE(c.symbol);
        // Repeated for each row, because SkipBackButton moves the current game from intro to
        // missing_letter and would change where the next row starts.
        GameLogic::beginStoryModeWithLetterIndex(1);
        auto* button = place(c.symbol, c.name, 512, 384);
        // The Next button hides itself on its first frame and takes no press while hidden, so it
        // is shown and animated in first.
        if (std::string_view(c.symbol) == "NextButton") {
            button->setVisible(true);
            button->gotoAndPlay("animateIn");
            frames(20);
        }
        clearLogs();

        press({512, 384});
        // A Click button must have sent nothing yet, while a Down button must already be done.
        EXPECT_EQ(hub.events, c.trigger == Trigger::Down ? c.events : Strings{}) << "on the press";
        release({512, 384});
        // Compared again after the release, so a Down button that acted a second time would fail
        // here.
        EXPECT_EQ(hub.events, c.events);
        Strings lines = c.debugLines;
        // The pop comes last, after the operation's own lines.
        lines.push_back("play: pop2b");
        EXPECT_EQ(rt.takeDebugLines(), lines);
        EXPECT_EQ(effectsPlayed(), Strings{"pop2b"});
        // All rows use the same spot, so the old button has to go before the next one is pressed.
        m_root->removeChild(button);
    }
}

TEST_F(ButtonsTest, ClickButtonsDoNotFireWhenTheFingerSlidesOffButStillGrowBack) {
    GameLogic::beginStoryModeWithLetterIndex(1);
    for (const char* symbol : {"BackButton", "HomeButton"}) {
        SCOPED_TRACE(symbol);
        auto* button = place(symbol, "button", 200, 200);
        clearLogs();
        press({200, 200});
        // Time to shrink before the finger slides away; the ten frames after the release are for
        // growing back to exactly 1.
        frames(10);
        release({800, 600});
        frames(10);
        EXPECT_TRUE(hub.events.empty());
        EXPECT_TRUE(effectsPlayed().empty());
        EXPECT_DOUBLE_EQ(button->scaleX(), 1);
        m_root->removeChild(button);
    }
    EXPECT_EQ(GameLogic::currentGameMode(), GameMode::STORY);
}

// Only the place of the release counts here: a press on the button lifted elsewhere does nothing,
// and a press elsewhere lifted on it fires.
TEST_F(ButtonsTest, BeginButtonWithOutlineFiresOnlyWhenTheFingerIsLiftedOverIt) {
    place("BeginButtonwithOutline", "beginButtonMC", 512, 600);
    press({512, 600});
    release({100, 100});
    EXPECT_TRUE(effectsPlayed().empty());

    press({100, 100});  // down elsewhere, lifted over the button
    release({512, 600});
    EXPECT_EQ(effectsPlayed(), Strings{"pop2b"});
}

TEST_F(ButtonsTest, NextAndReplayTakeOnePressPerInstanceWhilePauseTakesEvery) {
    struct Row {
        const char* symbol;
        // Number of events after both presses: 1 where the instance accepts a single press, 2
        // where each press counts.
        int eventsAfterTwoPresses;
    } rows[] = {{"NextButton", 1}, {"ReplayButton", 1}, {"PauseButton", 2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.symbol);
        GameLogic::beginStoryModeWithLetterIndex(1);
        auto* button = place(row.symbol, "button", 400, 300);
        if (std::string_view(row.symbol) == "NextButton") {
            button->setVisible(true);
            button->gotoAndPlay("animateInNoLoop");
            frames(15);
        }
        clearLogs();
        // No frame runs between the tap and the second press, so the second one meets the button
        // as the first left it.
        tap({400, 300});
        press({400, 300});
        frames(1);
        // The press limit stops the operation only; the touch effect still works, so the button
        // has to grow back afterwards as well.
        EXPECT_TRUE(static_cast<VemTouchButton*>(button)->isHeld()) << "the second press still shrinks it";
        release({400, 300});
        frames(10);
        EXPECT_EQ(int(hub.events.size()), row.eventsAfterTwoPresses);
        EXPECT_DOUBLE_EQ(button->scaleX(), 1);
        m_root->removeChild(button);
    }
}

TEST_F(ButtonsTest, NextButtonHidesOnItsFirstFrameAndPlaysHideWhenPressed) {
    auto* next = place("NextButton", "nextButtonMC", 400, 300);
    EXPECT_FALSE(next->isVisible());
    tap({400, 300});
    EXPECT_TRUE(hub.events.empty()) << "a hidden Next button takes no press";

    next->setVisible(true);
    next->gotoAndPlay("animateIn");
    // Two seconds take the clip past animateIn and into the loop, where it keeps playing.
    frames(60);
    EXPECT_GE(next->currentFrame(), next->symbol().labelFrame("animationLoop").value()) << "animateIn runs into the loop";
    EXPECT_TRUE(next->isPlaying());
    tap({400, 300});
    // The press itself jumps to "hide", before a frame runs.
    EXPECT_EQ(next->currentLabel(), "hide");
    frames(30);
    // The hide animation ends stopped on frame 83 instead of running on.
    EXPECT_EQ(next->currentFrame(), 83);
    EXPECT_FALSE(next->isPlaying());
}

// One class serves several uses by looking for "skip" and then "back" in the instance name. A name
// with neither sends no event, yet the button still hides and pops.
TEST_F(ButtonsTest, SkipButtonChoosesByNameIgnoringCaseAndAlwaysHidesAndPops) {
    struct Row {
        const char* name;
        Strings events;
    } rows[] = {
        {"skipButtonMC", {"onSkipInstructionsRequested"}},
        {"BACKButtonMC", {"onExitContentRequested"}},
        {"SkipBackMC", {"onSkipInstructionsRequested"}},  // both words: skip wins
        {"otherMC", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GameLogic::beginStoryModeWithLetterIndex(1);
        auto* button = place("SkipButton", row.name, 300, 300);
        clearLogs();
        press({300, 300});
        EXPECT_EQ(hub.events, row.events);
        // Read before the release, so the hiding belongs to the press.
        EXPECT_FALSE(button->isVisible());
        EXPECT_EQ(effectsPlayed(), Strings{"pop2b"});
        release({300, 300});
        m_root->removeChild(button);
    }
}

// Only story mode has a game to go back to. In skill mode the refusal is a debug line, written
// before the pop, and the game type stays as it was.
TEST_F(ButtonsTest, BackOneGameInSkillModeChangesNothingButStillHidesAndPops) {
    GameLogic::beginSkillModeWithGameAndIndex(GameType::TRACING, 1);
    auto* button = place("SkipBackButton", "backButtonMC", 300, 300);
    clearLogs();
    tap({300, 300});
    EXPECT_TRUE(hub.events.empty());
    EXPECT_EQ(rt.takeDebugLines(), (Strings{"can't go back in skill mode", "play: pop2b"}));
    EXPECT_EQ(GameLogic::currentGameType(), GameType::TRACING);
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(effectsPlayed(), Strings{"pop2b"});
}

// Runs after the base fixture has registered the classes and loaded the content, and adds a
// one-frame game holding both buttons.
class ColoringButtonsTest : public ButtonTest {
protected:
    ColoringButtonsTest() {
        rt.library().classes().add<ColoringGame>("ColoringGame");
        auto game = rt::Symbol::make("TestColoringGame", 1);
        game->setClassName("ColoringGame");
        // Placed from frame 1 to 1 at depth 0. The tests put the game at 0, 0, so 600, 500 is also
        // the stage point to tap.
        game->place("emailButtonMC", "ColoringEmailButton", 1, 1, 0, 600, 500);
        game->place("cameraButtonMC", "ColoringSavePhotoButton", 1, 1, 1, 700, 500);
        rt.library().add(game);
        // Linked last, once the class and the symbol are both in the library.
        rt.library().link();
    }
};

TEST_F(ColoringButtonsTest, EmailButtonIgnoresPressesUntilTheFirstStrokeThenAsksTheGameToSend) {
    rt.memoryStores()->open(Constants::APP_LOCAL_DATA_ID)->set(Constants::USER_NAME_ID, "Sara");
    auto* game = place<ColoringGame>("TestColoringGame", "coloringContentMC", 0, 0);
    auto* email = game->childByName("emailButtonMC");
    // Dimmed to 0.2 while it does not take presses.
    EXPECT_DOUBLE_EQ(email->alpha(), 0.2);
    clearLogs();
    tap({600, 500});
    EXPECT_TRUE(effectsPlayed().empty());

    // Stands in for the first stroke, which switches the button on.
    game->onPainted();
    // Drops what the stroke itself logged, so the lines below come from the tap.
    rt.takeDebugLines();
    tap({600, 500});
    EXPECT_EQ(effectsPlayed(), Strings{"pop2b"});
    const Strings lines = rt.takeDebugLines();
    ASSERT_FALSE(lines.empty());
    // Only the last line is fixed; others may come before it.
    EXPECT_EQ(lines.back(), "email button pressed");
}

TEST_F(ColoringButtonsTest, EmailButtonWithAnotherParentOnlySounds) {
    auto* email = place("ColoringEmailButton", "emailButtonMC", 600, 500);
    // Switched on by hand, as there is no coloring game here whose first stroke would do it.
    email->setPointerEnabled(true);
    email->setAlpha(1);
    tap({600, 500});
    EXPECT_EQ(effectsPlayed(), Strings{"pop2b"});
    EXPECT_EQ(rt.takeDebugLines(), Strings{"play: pop2b"});
}

/// The camera flashes on the stage's root clip once the photo is kept, and fades away.
int flashesOn(const rt::Clip& root) {
    int n = 0;
    // Each comparison adds 0 or 1. Only direct children of the root are looked at.
    for (int i = 0; i < root.numChildren(); ++i) n += root.childAt(i)->symbol().name() == "ColoringSnapshotFlash";
    return n;
}

TEST_F(ColoringButtonsTest, SavePhotoStoresATwiceSizePictureClicksTheCameraAndFlashes) {
    // A bare one-frame symbol is enough for the flash to be created and counted.
    rt.library().add(rt::Symbol::make("ColoringSnapshotFlash", 1));
    rt.library().link();
    place("ColoringSavePhotoButton", "cameraButtonMC", 700, 500);
    tap({700, 500});
    ASSERT_EQ(rt.photos().savedCount(), 1u);
    // Twice 1024 by 768 in each direction.
    EXPECT_EQ(rt.photos().lastSaved()->width, 2048);
    EXPECT_EQ(rt.photos().lastSaved()->height, 1536);
    // The camera click takes the place of the usual pop, so it is the only effect.
    EXPECT_EQ(effectsPlayed(), Strings{"camera_click"});
    EXPECT_EQ(flashesOn(*rt.stage().root()), 1);
    rt.stage().advance(1000);
    EXPECT_EQ(flashesOn(*rt.stage().root()), 0) << "the flash is gone";
}

TEST_F(ColoringButtonsTest, FailedPhotoSaveWritesADebugLineAndPlaysNoCameraSound) {
    // The failure is set before the tap, because the result is checked straight after it with no
    // frames in between.
    rt.photos().setFailSaves(true);
    rt.library().add(rt::Symbol::make("ColoringSnapshotFlash", 1));
    rt.library().link();
    place("ColoringSavePhotoButton", "cameraButtonMC", 700, 500);
    tap({700, 500});
    EXPECT_TRUE(effectsPlayed().empty());
    EXPECT_EQ(flashesOn(*rt.stage().root()), 0) << "no flash for a picture not kept";
    const Strings lines = rt.takeDebugLines();
    ASSERT_EQ(lines.size(), 1u);
    // rfind with position 0 can match only at the start, so this is a prefix test; the reason that
    // follows is left open.
    EXPECT_EQ(lines[0].rfind("photo not saved: ", 0), 0u) << lines[0];
}

TEST_F(ColoringButtonsTest, SavePhotoButtonStaysHiddenWithoutAPhotoLibrary) {
    // Has to come before placing, since the button's visibility is read as soon as it is on the
    // stage.
    rt.photos().setSupported(false);
    auto* button = place("ColoringSavePhotoButton", "cameraButtonMC", 700, 500);
    EXPECT_FALSE(button->isVisible());
    tap({700, 500});
    EXPECT_EQ(rt.photos().savedCount(), 0u);
    EXPECT_TRUE(effectsPlayed().empty());
}

} // namespace
} // namespace game::test
