/*
 * Drives the main timeline by jumping between its labelled stretches for the home scene, the menus
 * and the activities, and puts the sign-up form and the painting overlay on top. The static
 * methods reach the main clip through a weak handle in shared state and leave the timeline alone
 * until that clip has joined the stage. GameLogic's events ask for exits: a menu leaves by its
 * hide stretch, an activity by the closing fader. When either is done, onGoToMenuExitComplete or
 * onFaderDoneClosing picks the next screen from GameLogic's state.
 */
#include "game/classes/MainMC.hpp"

#include "game/actors/ActorBase.hpp"
#include "game/buttons/MenuScrollview.hpp"
#include "game/buttons/ProgressLantern.hpp"
#include "game/buttons/SkillMenu2.hpp"
#include "game/classes/ColoringSnapshotForm.hpp"
#include "game/classes/EmailForm.hpp"
#include "game/classes/GameBase.hpp"
#include "game/classes/GameLogic.hpp"
#include "game/classes/RunScoped.hpp"
#include "game/classes/SoundFX.hpp"
#include "game/classes/VemScreen.hpp"
#include "game/classes/VoiceOver.hpp"
#include "game/classes/enums/Constants.hpp"
#include "game/classes/enums/GameMode.hpp"
#include "game/classes/enums/MenuType.hpp"

#include "rt/Debug.hpp"
#include "rt/KeyValueStore.hpp"
#include "rt/Runtime.hpp"

#include <algorithm>
#include <cctype>

namespace game {

namespace {

struct MainState {
    rt::Weak<MainMC> self;
    // The menu that is open. NONE while a hide stretch plays means that the menu was closed
    // without going on to an activity.
    std::string menuType{MenuType::NONE};
    rt::Weak<rt::Clip> emailFormContainer;
    rt::Weak<EmailForm> emailForm;
    rt::Weak<rt::Clip> coloringSnapshotForm;
    // Decides where the sign-up form leads when it closes: to the home scene after a launch,
    // otherwise to the painting overlay.
    bool emailFormDisplayedOnLaunch = false;
    // Empty until the first autoScale call captures them. Later calls compute from these values
    // and not from the clip's already changed ones, so repeated calls do not add up.
    std::optional<double> characterScale, velkaStartX, velkaStartY, temborStartX, temborStartY;
};

RunScoped<MainState> g_state;
// Apart from the main state, which each new main clip starts afresh.
RunScoped<DevelopmentSwitches> g_switches;

MainState& state() { return g_state.get(); }

// Null until a main clip has joined the stage and again once that clip is destroyed, so callers
// check it before use.
MainMC* self() { return state().self.get(); }

// Gives an empty string when there are no stores, the store does not open, the key is missing or
// its value is not a string. Callers take empty as "not registered".
std::string storedUserName() {
    auto stores = rt::platform().stores;
    auto store = stores ? stores->open(Constants::APP_LOCAL_DATA_ID) : nullptr;
    if (!store) return {};
    auto v = store->get(Constants::USER_NAME_ID);
    return v && v->is_string() ? v->get<std::string>() : std::string();
}

bool formOrOverlayShown() {
    // A container removed by other means than its exit event leaves no dangling handle either.
    return state().emailFormContainer || state().coloringSnapshotForm;
}

} // namespace

MainMC::MainMC(const rt::ClipInit& init) : Clip(init) {
    // A new main clip drops the handles, menu type and captured positions of the one before it.
    // The self handle stays empty until onAddedToStage.
    state() = MainState{};
    registerFlowFrames();
    // Loaded before any frame script runs, so that a development switch on frame 2 can still
    // override the stored count.
    GameLogic::loadSavedData();
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &MainMC::onAddedToStage);
}

MainMC::~MainMC() = default;

MainMC* MainMC::instance() { return self(); }

std::string MainMC::menuType() { return state().menuType; }

// The switches are read by the script of frame 2, so they have to be set before the timeline gets
// there.
void MainMC::setDevelopmentSwitches(DevelopmentSwitches switches) { g_switches.get() = std::move(switches); }

void MainMC::onAddedToStage(rt::Event&) {
    // From here on the static methods act on this clip. The handle is set before the
    // subscriptions, since some of the handlers go through static methods that need it.
    state().self = rt::Weak<MainMC>(this);
    VemScreen::assignRootMC(*this);
    GameLogic::addEventListener(GameLogic::ON_EXIT_MENU_REQUESTED, this, &MainMC::onGameLogicRequestsExitMenu);
    GameLogic::addEventListener(GameLogic::ON_EXIT_CONTENT_REQUESTED, this, &MainMC::onGameLogicRequestsExitContent);
    GameLogic::addEventListener(GameLogic::ON_DISPLAY_NEXT_BUTTON_NO_ANIMATION_REQUESTED, this,
                                &MainMC::onDisplayNextButtonNoAnimationRequested);
    GameLogic::addEventListener(GameLogic::ON_DISPLAY_NEXT_BUTTON_REQUESTED, this,
                                &MainMC::onDisplayNextButtonRequested);
    GameLogic::addEventListener(GameLogic::ON_PAUSE_GAME_REQUESTED, this, &MainMC::onPauseGameRequested);
    GameLogic::addEventListener(GameLogic::ON_SKIP_INSTRUCTIONS_REQUESTED, this,
                                &MainMC::onSkipContentInstructionsRequested);
    GameLogic::addEventListener(GameLogic::ON_HIDE_SKIP_BUTTON_REQUESTED, this, &MainMC::onHideSkipButtonRequested);
    GameLogic::addEventListener(GameLogic::ON_HIDE_BACK_BUTTON_REQUESTED, this, &MainMC::onHideBackButtonRequested);
    GameLogic::addEventListener(GameLogic::ON_LANTERN_LEVEL_UP_REQUESTED, this, &MainMC::onLanternLevelUpRequested);
    if (Clip* overlay = childByName("pauseOverlayMC")) overlay->setVisible(false);
    if (auto device = rt::platform().device) {
        std::string os = device->osName();
        // Lowered first so that the search finds the word in any capitalisation. The unsigned char
        // parameter matters: std::tolower is undefined for negative char values.
        std::transform(os.begin(), os.end(), os.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        if (os.find("linux") != std::string::npos)
            device->addEventListener(rt::Event::DEACTIVATE, this, &MainMC::pauseMusicOnDeactivate);
    }
}

// --- the main timeline's flow frames ---------------------------------------------------------

void MainMC::registerFlowFrames() {
    addFrameScript(2, [this] { runDevelopmentSwitches(); });
    // With no stored name the sign-up form goes up and the timeline stops on this frame; with one,
    // playback simply runs on.
    addFrameScript(235, [] { checkIfRegistered(true); });
    addFrameScript(250, [] { GameLogic::playMusicOnAppLaunch(); });
    addFrameScript(731, [this] { gotoAndPlay("skipStartButtonAnimateIn"); });
    addFrameScript(1069, [this] { gotoAndPlay("skipStartButtonAnimateIn"); });
    for (int f : {1106, 1139, 1173, 1206, 1307, 1385, 1406, 1416, 1428, 1439, 1452, 1466})
        addFrameScript(f, [this] { stop(); });
    // Runs 14 frames before the exit completes on frame 1241. If the menu type is NONE, the
    // timeline jumps to the start button here and never reaches the script that shows an activity.
    // Frames 1327 and 1341 form the same pair for the other menu.
    addFrameScript(1227, [] { checkIfJustClosingMenu(); });
    addFrameScript(1241, [this] {
        stop();
        onGoToMenuExitComplete();
    });
    addFrameScript(1308, [this] {
        // A missing clip and a clip of another type are both skipped, because dynamic_cast yields
        // null in either case. The same pattern guards the other menu lookups.
        if (auto* menu = dynamic_cast<SkillMenu2*>(childByName("skillMenuMC"))) menu->resetMenu();
        if (auto* letters = dynamic_cast<MenuScrollview*>(childByName("skillLettersMenuMC"))) letters->hideForSkillMode();
        SoundFX::pop5();
    });
    addFrameScript(1327, [] { checkIfJustClosingMenu(); });
    addFrameScript(1341, [this] {
        stop();
        onGoToMenuExitComplete();
    });
}

void MainMC::runDevelopmentSwitches() {
    const DevelopmentSwitches& dev = g_switches.get();
    // The count goes first because it also moves the current letter, which the next switch then
    // sets for itself. With a count of 5 and a start letter of 9, the letter becomes 6 and then 9;
    // in the other order it would end at 6.
    if (dev.lettersCompleted) GameLogic::setLettersCompletedForTesting(*dev.lettersCompleted);
    // A start type outranks skipIntro: when both are set, the activity is shown and the start
    // button is not.
    if (!dev.startGameType.empty()) {
        GameLogic::skipToGameTypeAndLetterIndex(dev.startGameType, dev.startLetter);
        displayContent();
    } else if (dev.skipIntro) {
        // The frames passed over hold the launch music.
        GameLogic::playMusicOnAppLaunch();
        gotoEnterHomeStartButton();
    }
}

void MainMC::showStoryMenu() {
    MainMC* m = self();
    if (!m) return;
    // Recorded for later: gotoExitMenu chooses the hide stretch by this type, and the exit frames
    // use it to tell a plain close from a choice.
    state().menuType = std::string(MenuType::STORY);
    m->gotoAndPlay("showStoryMenu");
    rt::trace("show story menu");
}

void MainMC::showSkillMenu() {
    MainMC* m = self();
    if (!m) return;
    state().menuType = std::string(MenuType::SKILL);
    m->gotoAndPlay("showSkillMenu");
    rt::trace("show skill menu");
}

void MainMC::closeEitherMenu() {
    // Must come before the type is cleared, because gotoExitMenu picks its stretch by the type and
    // plays nothing for NONE. Clearing it afterwards makes checkIfJustClosingMenu turn to the
    // start button partway through that stretch.
    gotoExitMenu();
    state().menuType = std::string(MenuType::NONE);
}

// Leaves the menu type set, so an exit that GameLogic asks for plays through to
// onGoToMenuExitComplete. With NONE no stretch is played.
void MainMC::gotoExitMenu() {
    MainMC* m = self();
    if (!m) return;
    if (state().menuType == MenuType::SKILL) m->gotoAndPlay("hideSkillMenu");
    else if (state().menuType == MenuType::STORY) m->gotoAndPlay("hideStoryMenu");
}

void MainMC::checkIfJustClosingMenu() {
    if (state().menuType == MenuType::NONE) gotoEnterHomeStartButton();
}

void MainMC::onGoToMenuExitComplete() {
    // GameLogic's mode, type and letter must already be set by now, since displayContent reads the
    // type to find its stretch.
    displayContent();
    state().menuType = std::string(MenuType::NONE);
}

void MainMC::displayContent() {
    MainMC* m = self();
    if (!m) return;
    const std::string type = GameLogic::currentGameType();
    rt::trace("self: " + m->toString());
    // Through the empty frame, so the stretch's clips are made anew even when the same
    // activity is shown again (the next letter in skill mode, a replay).
    m->gotoAndStop("blank");
    // The type's text doubles as the frame label, so each activity type needs a label of exactly
    // that name on the main timeline.
    m->gotoAndPlay(type);
    // Undoes the "close" that gotoExitContent started.
    if (Clip* fader = m->childByName("faderMC")) fader->gotoAndPlay("open");
    rt::trace("display content new: " + type);
}

void MainMC::gotoEnterHomeStartButton() {
    if (MainMC* m = self()) m->gotoAndPlay("startButtonEnter");
    rt::trace("start button enter");
}

void MainMC::gotoEnterHomeLevelComplete() {
    if (MainMC* m = self()) m->gotoAndPlay("homeEnterLevelComplete");
    rt::trace("home enter level complete");
}

// Brings back the skill menu already open after a skill-mode run, with the letters menu set to the
// activity just left.
void MainMC::goToSkillModeMenuOpen(std::string_view gameType) {
    MainMC* m = self();
    if (!m) return;
    m->gotoAndPlay("skillModeMenuOpen");
    rt::trace("skill mode menu open");
    // Looked up after the jump, so that the clips found are those of the stretch just entered.
    if (auto* menu = dynamic_cast<SkillMenu2*>(m->childByName("skillMenuMC"))) menu->jumpToBottom();
    if (auto* letters = dynamic_cast<MenuScrollview*>(m->childByName("skillLettersMenuMC"))) {
        letters->showQuickForSkillMode();
        rt::trace("last skill mode: " + std::string(gameType));
        switchLetterMenuGameTypeForSkillMode(gameType);
    }
    if (Clip* fader = m->childByName("faderMC")) fader->gotoAndPlay("open");
}

void MainMC::showLetterMenuForSkills() {
    MainMC* m = self();
    if (!m) return;
    if (auto* letters = dynamic_cast<MenuScrollview*>(m->childByName("skillLettersMenuMC"))) letters->showForSkillMode();
}

// Changes only which activity the letters menu stands for. Showing that menu is left to
// showLetterMenuForSkills or showQuickForSkillMode.
void MainMC::switchLetterMenuGameTypeForSkillMode(std::string_view gameType) {
    rt::trace("trying");
    MainMC* m = self();
    if (!m) return;
    if (auto* letters = dynamic_cast<MenuScrollview*>(m->childByName("skillLettersMenuMC"))) {
        letters->setSkillModeGameType(gameType);
        rt::trace("coing");
    }
}

void MainMC::onGameLogicRequestsExitMenu(rt::Event&) { gotoExitMenu(); }

void MainMC::onGameLogicRequestsExitContent(rt::Event&) { gotoExitContent(); }

void MainMC::gotoEnterHome() {
    if (MainMC* m = self()) m->gotoAndPlay("homeEnter");
}

// Opens the menu of the recorded type again; with NONE the timeline stays where it is.
void MainMC::gotoEnterMenu() {
    MainMC* m = self();
    if (!m) return;
    if (state().menuType == MenuType::STORY) m->gotoAndPlay("showStoryMenu");
    else if (state().menuType == MenuType::SKILL) m->gotoAndPlay("showSkillMenu");
}

// Only starts the fader. What comes next is decided in onFaderDoneClosing, so the activity is not
// replaced while it can still be seen.
void MainMC::gotoExitContent() {
    if (MainMC* m = self())
        if (Clip* fader = m->childByName("faderMC")) fader->gotoAndPlay("close");
}

void MainMC::onDelayTimerFired(rt::Event&) { gotoEnterHome(); }

void MainMC::onGoToContentEnterComplete(rt::Event&) {
    // Announced through Hub and not as an event of the clip itself. The event is a local, so a
    // listener must not keep a reference to it.
    rt::Event event(ON_CONTENT_ENTER_COMPLETE);
    Hub::dispatchEvent(event);
}

void MainMC::onGoToContentExitComplete(rt::Event&) {
    rt::Event event(ON_CONTENT_EXIT_COMPLETE);
    Hub::dispatchEvent(event);
}

void MainMC::onFaderDoneClosing() {
    // A mode that is still set means play goes on, with the next activity, the next letter or a
    // replay. NONE means a return home, and the flags below choose which home screen.
    if (GameLogic::currentGameMode() != GameMode::NONE) {
        displayContent();
        return;
    }
    // Each one-shot resets itself when read: read all three on every callback.
    const bool completedLetter = GameLogic::didJustCompleteALevel();
    // Reading this only when no letter was completed would leave the flag standing, and a later,
    // unrelated return home would then open the skill menu.
    const bool leftSkillMode = GameLogic::didJustExitSkillMode();
    const std::string lastSkillType = GameLogic::lastSkillModeGameType();
    rt::trace("unloading here..." + std::string(leftSkillMode ? "true" : "false") + " : " + lastSkillType);
    // A newly completed letter outranks a skill-mode run. If both flags are true, the
    // level-complete scene plays and the skill type just read is dropped.
    if (completedLetter) {
        gotoEnterHomeLevelComplete();
    } else if (leftSkillMode) {
        // onGoToMenuExitComplete set the type to NONE when the activity began. Without this line
        // gotoExitMenu would find no stretch to play when the reopened menu is closed.
        state().menuType = std::string(MenuType::SKILL);
        goToSkillModeMenuOpen(lastSkillType);
    } else {
        gotoEnterHomeStartButton();
    }
}

// --- sign-up form and painting overlay ---------------------------------------------------------

void MainMC::checkIfRegistered(bool calledOnAppLaunch) {
    MainMC* m = self();
    // One form or overlay at a time: a request made while either is up is ignored.
    if (!m || formOrOverlayShown()) return;
    if (storedUserName().empty()) {
        rt::trace("no user info");
        auto container = rt::library().create("EmailFormContainerMC");
        if (!container) return;
        container->setPosition(rt::stage().width() / 2, rt::stage().height() / 2);
        if (auto* form = dynamic_cast<EmailForm*>(container->childByName("formMC"))) {
            form->addEventListener(EmailForm::ON_EXIT_FORM_REQUESTED, m, &MainMC::removeEmailForm);
            state().emailForm = rt::Weak<EmailForm>(form);
        }
        state().emailFormDisplayedOnLaunch = calledOnAppLaunch;
        // The handle is taken before the move below, because addChild receives the ownership and
        // the local pointer no longer serves afterwards.
        state().emailFormContainer = rt::Weak<rt::Clip>(container.get());
        m->addChild(std::move(container));
        // Holds the main timeline under the form. After a launch removeEmailForm sets it going
        // again at "homeEnter".
        m->stop();
    } else {
        rt::trace("has user info");
        // At launch a known name needs nothing more. On other calls this check is the gate to the
        // painting overlay.
        if (!calledOnAppLaunch) showColoringSnapshotFormMC();
    }
}

void MainMC::removeEmailForm(rt::Event&) {
    if (EmailForm* form = state().emailForm.get())
        form->removeEventListener(EmailForm::ON_EXIT_FORM_REQUESTED, this, &MainMC::removeEmailForm);
    if (Clip* container = state().emailFormContainer.get()) container->removeFromParent();
    // Both handles are cleared before the overlay may be asked for below, since
    // showColoringSnapshotFormMC refuses while formOrOverlayShown still sees a form.
    state().emailFormContainer.reset();
    state().emailForm.reset();
    if (state().emailFormDisplayedOnLaunch) {
        rt::trace("emailFormDisplayedOnLaunch = true");
        gotoAndPlay("homeEnter");
    } else {
        rt::trace("emailFormDisplayedOnLaunch = false");
        // The store is read afresh: a name saved while the form was up leads on to the overlay,
        // and a form closed without one just disappears.
        if (!storedUserName().empty()) {
            rt::trace("dispatching");
            showColoringSnapshotFormMC();
        }
    }
}

void MainMC::showColoringSnapshotFormMC() {
    MainMC* m = self();
    if (!m || formOrOverlayShown()) return;
    auto overlay = rt::library().create("ColoringSnapshotFormMC");
    if (!overlay) return;
    overlay->setPosition(rt::stage().width() / 2, rt::stage().height() / 2);
    overlay->addEventListener(ColoringSnapshotForm::ON_EXIT_FORM_REQUESTED, m, &MainMC::removeSnapshotForm);
    // Taken while the local pointer still owns the overlay. It serves both as the guard in
    // formOrOverlayShown and as the way removeSnapshotForm finds the clip.
    state().coloringSnapshotForm = rt::Weak<rt::Clip>(overlay.get());
    m->addChild(std::move(overlay));
}

void MainMC::removeSnapshotForm(rt::Event&) {
    if (Clip* overlay = state().coloringSnapshotForm.get()) {
        overlay->removeEventListener(ColoringSnapshotForm::ON_EXIT_FORM_REQUESTED, this, &MainMC::removeSnapshotForm);
        // Comes after the listener is taken off, because the overlay may not outlive its removal.
        overlay->removeFromParent();
    }
    state().coloringSnapshotForm.reset();
}

// --- activity requests and pause -----------------------------------------------------------------

rt::Clip* MainMC::topLeftMenuChild(std::string_view name, bool& menuPresent) const {
    Clip* menu = childByName("topLeftMenuMC");
    // Lets callers tell a missing menu, which they trace, from a menu without the named child,
    // which they pass over silently.
    menuPresent = menu != nullptr;
    return menu ? menu->childByName(name) : nullptr;
}

void MainMC::showNextButton(std::string_view label) {
    bool menu = false;
    Clip* next = topLeftMenuChild("nextButtonMC", menu);
    if (!menu) {
        rt::trace("No Next Button MC on Main Timeline");
        return;
    }
    if (!next) return;
    // Made visible before the jump, so the button shows even if the label is not found; that case
    // traces the same message as a missing menu.
    next->setVisible(true);
    if (!next->gotoAndPlay(label)) rt::trace("No Next Button MC on Main Timeline");
}

void MainMC::onDisplayNextButtonRequested(rt::Event&) { showNextButton("animateIn"); }

void MainMC::onDisplayNextButtonNoAnimationRequested(rt::Event&) { showNextButton("animateInNoLoop"); }

void MainMC::onLanternLevelUpRequested(rt::Event&) {
    rt::trace("trying lantern level up");
    Clip* right = childByName("topRightMenuMC");
    if (!right) {
        rt::trace("No Lantern MC on Main Timeline");
        return;
    }
    Clip* lantern = right->childByName("lanternMC");
    // A right-hand menu without a lantern is passed over silently, while a missing menu or a
    // lantern clip of another type is traced.
    if (!lantern) return;
    rt::trace("found lantern");
    if (auto* l = dynamic_cast<ProgressLantern*>(lantern)) l->showNextLevel();
    else rt::trace("No Lantern MC on Main Timeline");
}

void MainMC::onHideSkipButtonRequested(rt::Event&) {
    bool menu = false;
    Clip* skip = topLeftMenuChild("skipButtonMC", menu);
    if (!menu) rt::trace("No Skip Button MC on Main Timeline");
    else if (skip) skip->setVisible(false);
}

void MainMC::onHideBackButtonRequested(rt::Event&) {
    rt::trace("trying to hide back button");
    bool menu = false;
    Clip* back = topLeftMenuChild("backButtonMC", menu);
    if (!menu) {
        rt::trace("No Back Button MC on Main Timeline");
    } else if (back) {
        back->setVisible(false);
        rt::trace("back button hidden");
    }
}

void MainMC::onSkipContentInstructionsRequested(rt::Event&) {
    // The last content clip in display order wins.
    GameBase* candidate = nullptr;
    // A content clip is either a GameBase itself or a holder with the level directly below it;
    // nothing deeper is searched. Within a holder the first level counts, across the clips the
    // last. With a direct game at index 2 and a holder at index 5 that has a level, the holder's
    // level gets the call.
    for (int i = 0; i < numChildren(); ++i) {
        Clip* c = childAt(i);
        // Matches the text anywhere in the name, so numbered or prefixed content clips count too.
        if (c->name().find("ContentMC") == std::string::npos) continue;
        if (auto* direct = dynamic_cast<GameBase*>(c)) {
            candidate = direct;
            continue;
        }
        for (int j = 0; j < c->numChildren(); ++j)
            if (auto* level = dynamic_cast<GameBase*>(c->childAt(j))) {
                candidate = level;
                break;
            }
    }
    if (candidate) candidate->skipContentInstructions();
}

void MainMC::onPauseGameRequested(rt::Event&) {
    if (Clip* overlay = childByName("pauseOverlayMC")) overlay->setVisible(true);
    // A rate of 0 holds the timelines until resumeGame restores it. The sound is not handled here:
    // GameLogic::pauseGame, which raises this request, pauses it.
    rt::stage().setFrameRate(0);
}

void MainMC::resumeGame() {
    if (MainMC* m = self())
        if (Clip* overlay = m->childByName("pauseOverlayMC")) overlay->setVisible(false);
    // Done even when there is no main clip, so the stage does not stay at rate 0. The rate always
    // returns to the default, not to the one in force before the pause.
    rt::stage().setFrameRate(rt::Stage::DEFAULT_FRAME_RATE);
    GameLogic::resumeGame();
}

void MainMC::pauseMusicOnDeactivate(rt::Event&) {
    // With false no pause request is raised, so the overlay stays hidden and the frame rate is
    // unchanged; only the sound pauses.
    GameLogic::pauseGame(false);
    if (auto device = rt::platform().device)
        device->addEventListener(rt::Event::ACTIVATE, this, &MainMC::reenableMusicOnActivate);
}

void MainMC::reenableMusicOnActivate(rt::Event&) {
    GameLogic::resumeGame();
    if (auto device = rt::platform().device)
        device->removeEventListener(rt::Event::ACTIVATE, this, &MainMC::reenableMusicOnActivate);
}

// --- the protagonists -------------------------------------------------------------------------

ActorBase* MainMC::velkaIntro() const { return dynamic_cast<ActorBase*>(childByName("velkaIntro")); }
ActorBase* MainMC::temborIntro() const { return dynamic_cast<ActorBase*>(childByName("temborIntro")); }

// One scale serves both protagonists: whichever is scaled first fixes it from its own scaleX, for
// both axes. With a scaleX of 0.5 and a content scale of 1.2 it becomes 0.6, and a second call
// sets 0.6 again instead of 0.72.
void MainMC::autoScaleCharacter(rt::Clip& character) {
    auto& s = state();
    if (!s.characterScale) s.characterScale = character.scaleX() * VemScreen::gameContentMCScale();
    character.setScaleX(*s.characterScale);
    character.setScaleY(*s.characterScale);
}

void MainMC::autoScaleTembor() {
    Clip* tembor = childByName("temborIntro");
    if (!tembor) return;
    autoScaleCharacter(*tembor);
    auto& s = state();
    const double f = VemScreen::translationScaleFactor();
    if (!s.temborStartX) s.temborStartX = tembor->x();
    // Moves right and down from the captured start, by a distance that follows the screen's
    // factor. From x 200 with a factor of 1.5, each call gives 245.
    tembor->setX(*s.temborStartX + 30 * f);
    if (!s.temborStartY) s.temborStartY = tembor->y();
    tembor->setY(*s.temborStartY + 15 * f);
}

void MainMC::autoScaleVelka() {
    Clip* velka = childByName("velkaIntro");
    if (!velka) return;
    autoScaleCharacter(*velka);
    auto& s = state();
    const double f = VemScreen::translationScaleFactor();
    if (!s.velkaStartX) s.velkaStartX = velka->x();
    // The mirror image of autoScaleTembor: left instead of right, with the same drop. From x 200
    // and y 300 with a factor of 1.5, the clip lands at 155 and 322.5.
    velka->setX(*s.velkaStartX - 30 * f);
    if (!s.velkaStartY) s.velkaStartY = velka->y();
    velka->setY(*s.velkaStartY + 15 * f);
}

} // namespace game
