#pragma once

#include "game/classes/EventHub.hpp"

#include "rt/Clip.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace game {

class ActorBase;

/// Start-up switches for testers, read once by the main timeline's second frame; all off by
/// default, and with none on the launch is unchanged. The hosts set them from the command line.
struct DevelopmentSwitches {
    /// Start in this activity type ("tracing") of startLetter in story mode, past the menus and
    /// the sign-up check; empty: off.
    std::string startGameType;
    int startLetter = 0;
    /// Preset the count of letters completed (0..28) for this run.
    std::optional<int> lettersCompleted;
    /// Jump straight to the home idle's begin button ("startButtonEnter"), with the launch music.
    bool skipIntro = false;
};

/// The main clip: the root timeline of the app, from the opening animation through the home
/// screen and the menus to the activity stretches and back through the fader. One per run; its
/// state is static, so buttons, menus and activities reach it only through static operations.
class MainMC : public rt::Clip {
public:
    /// The main clip's own static event hub; no flow listens to it.
    using Hub = EventHub<MainMC>;
    static constexpr std::string_view ON_CONTENT_ENTER_COMPLETE = "onContentEnterComplete";
    static constexpr std::string_view ON_CONTENT_EXIT_COMPLETE = "onContentExitComplete";

    explicit MainMC(const rt::ClipInit& init);
    ~MainMC() override;

    // Called by the begin buttons, the skill arrow, the Home button and the skill menu.
    static void showStoryMenu();
    static void showSkillMenu();
    static void closeEitherMenu();
    static void showLetterMenuForSkills();
    static void switchLetterMenuGameTypeForSkillMode(std::string_view gameType);
    /// The sign-up check: at launch (true) and from the coloring game's send button (false).
    /// Does nothing while a sign-up form or a painting overlay is already shown.
    static void checkIfRegistered(bool calledOnAppLaunch = true);
    /// The pause overlay's resume button.
    static void resumeGame();
    /// The main clip on the stage, or nullptr.
    static MainMC* instance();
    /// For the current run; set before the main clip is made.
    static void setDevelopmentSwitches(DevelopmentSwitches switches);

    // The main timeline's own flow.
    static void gotoExitMenu();
    static void checkIfJustClosingMenu();
    static void onGoToMenuExitComplete();
    static void displayContent();
    static void gotoEnterHomeStartButton();
    static void gotoEnterHomeLevelComplete();
    static void goToSkillModeMenuOpen(std::string_view gameType);
    static void showColoringSnapshotFormMC();
    /// The open menu, a MenuType value.
    static std::string menuType();

    // Operations and handlers no flow calls.
    /// Jumps to "homeEnter" (the welcome) and plays.
    static void gotoEnterHome();
    /// Jumps to the opening stretch of the menu of the menu type and plays; none: nothing.
    static void gotoEnterMenu();
    /// The fader closes, as on the progress model's exit-content request.
    static void gotoExitContent();
    /// A delay that ends at home: gotoEnterHome.
    void onDelayTimerFired(rt::Event& e);
    /// Raise ON_CONTENT_ENTER_COMPLETE and ON_CONTENT_EXIT_COMPLETE on the main clip's hub.
    void onGoToContentEnterComplete(rt::Event& e);
    void onGoToContentExitComplete(rt::Event& e);

    /// Called by the fader on its covered frame.
    void onFaderDoneClosing();

    // Progress-model events.
    void onGameLogicRequestsExitMenu(rt::Event& e);
    void onGameLogicRequestsExitContent(rt::Event& e);
    void onDisplayNextButtonRequested(rt::Event& e);
    void onDisplayNextButtonNoAnimationRequested(rt::Event& e);
    void onLanternLevelUpRequested(rt::Event& e);
    void onHideSkipButtonRequested(rt::Event& e);
    void onHideBackButtonRequested(rt::Event& e);
    void onSkipContentInstructionsRequested(rt::Event& e);
    void onPauseGameRequested(rt::Event& e);
    // The app going to the background and back (systems named "linux").
    void pauseMusicOnDeactivate(rt::Event& e);
    void reenableMusicOnActivate(rt::Event& e);

    // Forms created by the main clip.
    void removeEmailForm(rt::Event& e);
    void removeSnapshotForm(rt::Event& e);

    // The protagonists' fit to the screen.
    void autoScaleTembor();
    void autoScaleVelka();
    /// The protagonists on the current frame ("velkaIntro", "temborIntro"), or nullptr: the cue
    /// sheet's actor slots V and T.
    ActorBase* velkaIntro() const;
    ActorBase* temborIntro() const;

private:
    void onAddedToStage(rt::Event& e);
    void registerFlowFrames();
    void runDevelopmentSwitches();
    void autoScaleCharacter(rt::Clip& character);
    void showNextButton(std::string_view label);
    rt::Clip* topLeftMenuChild(std::string_view name, bool& menuPresent) const;
};

} // namespace game
