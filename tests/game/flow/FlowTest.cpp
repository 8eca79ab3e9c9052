/*
 * Drives the main timeline through launch, menus, activities, pause and deactivation on a headless
 * runtime, and checks where it comes to rest. The fixture gathers debug lines, sounds, taps and
 * labels into one trace, and expectGolden compares everything since the last trace.clear(), so the
 * place of that call decides what a golden file covers. Whatever the launch must find, such as a
 * stored user, a letter count or development switches, is set before launch(). Taps and waits both
 * run frames, so adding or moving one can change a trace.
 */
#include "FlowFixture.hpp"

#include "SharedContent.hpp"

#include "game/classes/GameLogic.hpp"
#include "game/classes/enums/GameMode.hpp"
#include "game/classes/enums/MenuType.hpp"

#include <algorithm>

namespace game::test {
namespace {

// The main timeline's frame where a launch without a stored user name stops; with one stored it
// plays straight through.
constexpr int SIGN_UP_CHECK = 235;
constexpr int SKILL_MENU_STOP = 1307;

class Flow : public FlowTest {
protected:
    // The child drawn on top, which is where a form just added to the main clip is found. The main
    // clip must have at least one child, or the index would be -1.
    rt::Clip* lastChild() const { return main->childAt(main->numChildren() - 1); }
    // The letter count as saved, not as GameLogic holds it. A missing or non-integer value gives
    // -1, so it can't be mistaken for a stored 0.
    int storedCount() {
        auto v = store()->get(Constants::LETTERS_COMPLETED_ID);
        return v && v->is_number_integer() ? v->get<int>() : -1;
    }
};

TEST_F(Flow, FirstLaunchStopsForTheSignUpFormAndItsCancelLeadsToTheWelcomeWithMusic) {
    launch();
    ASSERT_TRUE(runToFrame(SIGN_UP_CHECK));
    // runToFrame also succeeds on a frame that is merely passed, so sixty more passes are needed
    // to tell a real stop from a passing one.
    frames(60);
    EXPECT_EQ(main->currentFrame(), SIGN_UP_CHECK);
    EXPECT_FALSE(main->isPlaying());
    rt::Clip* container = lastChild();
    ASSERT_EQ(container->toString(), "EmailFormContainerMC");
    EXPECT_EQ(container->x(), 512);
    EXPECT_EQ(container->y(), 384);

    rt::Clip* form = container->childByName("formMC");
    ASSERT_TRUE(form);
    tapClip(form->childByName("cancelButtonMC"), "the sign-up form's cancel button");
    ASSERT_TRUE(runToLabel("homeEnter", 120));
    EXPECT_NE(lastChild()->toString(), "EmailFormContainerMC") << "the form is removed";
    // The golden comparison takes in the whole trace, so the run ends on a fixed frame; another
    // end frame could add or drop lines.
    ASSERT_TRUE(runToFrame(260));
    EXPECT_FALSE(store()->get(Constants::USER_NAME_ID)) << "a cancelled sign-up stores nothing";
    expectGolden("first_launch");
}

TEST_F(Flow, NeverTwoFormsAtOnce) {
    launch();
    ASSERT_TRUE(runToFrame(SIGN_UP_CHECK));
    // The sign-up form is already among these children, so the count must stay the same when
    // either kind of form is asked for again.
    const int children = main->numChildren();
    MainMC::checkIfRegistered(false);
    MainMC::showColoringSnapshotFormMC();
    EXPECT_EQ(main->numChildren(), children) << "nothing more while the sign-up form shows";

    rt::Clip* form = lastChild()->childByName("formMC");
    ASSERT_TRUE(form);
    tapClip(form->childByName("cancelButtonMC"), "cancel");
    ASSERT_TRUE(runToLabel("homeEnter", 120));
    storeUser("Sara");
    // The two requests now come in the opposite order with no form showing: the first adds the
    // overlay and the second must add nothing, hence exactly one more child.
    const int before = main->numChildren();
    MainMC::showColoringSnapshotFormMC();
    MainMC::checkIfRegistered(false);
    EXPECT_EQ(main->numChildren(), before + 1) << "one painting overlay";
    // No e-mail service answers here: the overlay shows its failure and leaves.
    rt::Weak<rt::Clip> overlay(lastChild());
    // The overlay may be destroyed or only detached, and either counts as gone. The weak reference
    // is tested first because parent() can be asked only of a living clip.
    ASSERT_TRUE(runUntil([&] { return !overlay || !overlay->parent(); }, 300)) << "the overlay never left";
    const int after = main->numChildren();
    MainMC::showColoringSnapshotFormMC();
    EXPECT_EQ(main->numChildren(), after + 1) << "a new one can come once the first has gone";
}

// A plain TEST rather than a Flow test, because each case needs a runtime, library and store of
// its own, so nothing saved or logged by one case reaches the next.
TEST(DevelopmentSwitches, StartWhereTheyAreToldAndNoneChangesTheLaunch) {
    struct Case {
        const char* what;
        DevelopmentSwitches switches;
        const char* label;  // the main timeline's label 30 frames in
        int letter, completed;
        const char* music;  // the track started by then, if any
    };
    // The letter follows from the count unless it is given: 5 completed alone starts at letter 6,
    // while startLetter 14 with none completed stays at 14.
    const Case cases[] = {
        {"none", {}, "(start)", 1, 0, nullptr},
        {"start", {.startGameType = "pick_object", .startLetter = 14}, "pick_object", 14, 0,
         "mp3s/music/letter_14_chick_loop_5.mp3"},
        {"start at a lesson", {.startGameType = "intro", .startLetter = 2}, "intro", 2, 0,
         "mp3s/music/Ba 30sec Loop 1.mp3"},
        {"letters completed", {.lettersCompleted = 5}, "(start)", 6, 5, nullptr},
        {"skip the opening", {.skipIntro = true}, "skipStartButtonAnimateIn", 1, 0,
         "mp3s/music/Al Hamza 30sec Loop 1.mp3"},
        {"all three", {.startGameType = "coloring", .startLetter = 3, .lettersCompleted = 2, .skipIntro = true},
         "coloring", 3, 2, "mp3s/music/Ep3 Dragon Song Loop 2.mp3"},
    };
    for (const Case& c : cases) {
        rt::headless::HeadlessRuntime run;
        registerClasses(run.library().classes());
        // The loader returns an error, or nothing when it succeeds, so false is the good result
        // here.
        ASSERT_FALSE(loadSharedContent(FLOW_CONTENT_DIR, run.library()));
        // Set for every case, the empty one included, and before the main clip is created, so that
        // no case runs with the switches of the one before.
        MainMC::setDevelopmentSwitches(c.switches);
        auto root = run.library().create("MainMC");
        rt::Clip* m = root.get();
        run.stage().setRoot(std::move(root));
        run.stage().advanceFrames(30);
        EXPECT_EQ(m->currentLabel().empty() ? "(start)" : m->currentLabel(), c.label) << c.what;
        EXPECT_EQ(GameLogic::currentLetter(), c.letter) << c.what;
        EXPECT_EQ(GameLogic::lettersCompleted(), c.completed) << c.what;
        std::vector<std::string> tracks;
        for (const auto& e : run.audio().log())
            if (e.action == "play" && e.path.rfind("mp3s/music/", 0) == 0) tracks.push_back(e.path);
        // The whole list is compared: a null track means no music may have started within the 30
        // frames, and a named one must have been started exactly once.
        EXPECT_EQ(tracks, c.music ? std::vector<std::string>{c.music} : std::vector<std::string>{}) << c.what;
        const auto& lines = run.debugLines();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "show story menu"), 0) << c.what;
        // A count given by the switches lives in memory only: the case with 5 completed reads 5
        // from GameLogic while the store still has no entry.
        EXPECT_FALSE(run.runtime().platform().stores->open(Constants::APP_LOCAL_DATA_ID)->get(
            Constants::LETTERS_COMPLETED_ID))
            << c.what << ": nothing is saved";
    }
}

// Starting at missing_letter leaves only the last two activities of STORY_ORDER before home. With
// no letters completed the next new one is 1, so finishing letter 7 leaves the count at 0.
TEST_F(Flow, DevelopmentStartPlaysOnThroughTheStoryOrderOfThatLetter) {
    MainMC::setDevelopmentSwitches({.startGameType = "missing_letter", .startLetter = 7});
    launch();
    playActivity("missing_letter");
    playActivity("coloring");
    ASSERT_TRUE(runToFrame(HOME_IDLE_STOP));
    EXPECT_EQ(GameLogic::lettersCompleted(), 0) << "letter 7 is not the next new one";
}

// Keeps the types of the events it hears in order of arrival, so one comparison checks both which
// events came and their sequence.
class HubLog : public rt::Trackable {
public:
    void onEvent(rt::Event& e) { heard.push_back(e.type()); }
    std::vector<std::string> heard;
};

TEST_F(Flow, OperationsNoFlowCallsGoWhereTheyAreNamedAndTheMainHubCarriesItsEvents) {
    launchToHomeIdle();
    MainMC::gotoEnterMenu();
    EXPECT_EQ(main->currentFrame(), HOME_IDLE_STOP) << "no menu type: nothing";
    openStoryMenu();
    // With the story menu already open the same call does act: it sends the timeline back to
    // showStoryMenu, which then has to play to its stop again before a letter can be tapped.
    MainMC::gotoEnterMenu();
    EXPECT_EQ(main->currentLabel(), "showStoryMenu");
    ASSERT_TRUE(runToFrame(STORY_MENU_STOP));

    tap("storyLettersMenuMC/menuMC/menu1MC/b_1");
    ASSERT_TRUE(runToLabel("intro"));
    frames(5);
    // Held weakly because the label stays "intro" throughout; only the death of the old lesson
    // clip shows that the content was really rebuilt.
    rt::Weak<rt::Clip> level(find("introContentMC")->childAt(0));
    MainMC::gotoExitContent();
    ASSERT_TRUE(runUntil([&] { return !level; }, 60)) << "the fader closed and the lesson was shown anew";
    EXPECT_EQ(main->currentLabel(), "intro");

    // The handler is called directly, so no delay has to run out, and the label is checked without
    // a frame in between: the jump must happen within the call.
    rt::Event timer("timer");
    main->onDelayTimerFired(timer);
    EXPECT_EQ(main->currentLabel(), "homeEnter");
    MainMC::gotoEnterHome();
    EXPECT_EQ(main->currentLabel(), "homeEnter");

    HubLog log;
    MainMC::Hub::addEventListener(MainMC::ON_CONTENT_ENTER_COMPLETE, &log, &HubLog::onEvent);
    MainMC::Hub::addEventListener(MainMC::ON_CONTENT_EXIT_COMPLETE, &log, &HubLog::onEvent);
    EXPECT_TRUE(MainMC::Hub::hasEventListener(MainMC::ON_CONTENT_EXIT_COMPLETE));
    // The handlers get an event of an unrelated type, yet the log must hold the hub's own two
    // names: they send events of their own instead of passing on the one received.
    rt::Event any("any");
    main->onGoToContentEnterComplete(any);
    main->onGoToContentExitComplete(any);
    EXPECT_EQ(log.heard, (std::vector<std::string>{"onContentEnterComplete", "onContentExitComplete"}));
    EXPECT_FALSE(GameLogic::hasEventListener(MainMC::ON_CONTENT_EXIT_COMPLETE)) << "a hub of its own";
}

TEST_F(Flow, OlderMenuPairPlaysItsCuesWhenReached) {
    launchToHomeIdle();
    trace.clear();
    // The first frame after the home idle stop at 1106. The test jumps there itself, then again to
    // 1140 from the stop at 1139.
    main->gotoAndPlay(1107);
    ASSERT_TRUE(runToFrame(1139));
    frames(5);
    EXPECT_EQ(main->currentFrame(), 1139) << "its opening stops";
    main->gotoAndPlay(1140);
    ASSERT_TRUE(runToFrame(1173));
    frames(5);
    EXPECT_EQ(main->currentFrame(), 1173) << "its closing stops";
    std::vector<std::string> effects;
    // Keeps the debug lines of effects only; lines from the audio log begin with "sound " and so
    // don't count the same effect twice.
    for (const auto& line : trace)
        if (line.rfind("play: ", 0) == 0) effects.push_back(line);
    EXPECT_EQ(effects, (std::vector<std::string>{"play: pop2b", "play: whoosh_quick_1", "play: pop2b",
                                                 "play: whoosh_quick_1"}));
}

TEST_F(Flow, LaunchWithAStoredUserPlaysIntoTheWelcomeWithoutStopping) {
    storeUser("Sara");
    launch();
    // At one frame a pass, 330 passes leave only about ten to spare on the way to frame 320, so
    // even a short halt fails here.
    ASSERT_TRUE(runToFrame(320, 330)) << "the timeline stopped on the way";
    EXPECT_EQ(main->currentLabel(), "homeEnter");
    expectGolden("launch_with_user");
}

TEST_F(Flow, StoryLetterOnePlaysSixActivitiesThenTheCelebrationAndCountsTheLetter) {
    launchToHomeIdle();
    trace.clear();
    openStoryMenu();
    tap("storyLettersMenuMC/menuMC/menu1MC/b_1");
    for (const char* type : STORY_ORDER) playActivity(type);
    ASSERT_TRUE(runToLabel("homeEnterLevelComplete"));
    ASSERT_TRUE(runToFrame(HOME_IDLE_STOP));
    // The count is checked both in the store and in GameLogic, since either could be updated
    // without the other.
    EXPECT_EQ(storedCount(), 1);
    EXPECT_EQ(GameLogic::lettersCompleted(), 1);
    EXPECT_EQ(GameLogic::currentGameMode(), GameMode::NONE);
    expectGolden("story_letter_1");
}

TEST_F(Flow, ReplayAndBackGiveFreshTopMenusAndHolder) {
    launchToHomeIdle();
    openStoryMenu();
    tap("storyLettersMenuMC/menuMC/menu1MC/b_1");
    playActivity("intro");
    ASSERT_TRUE(runToLabel("tracing"));
    frames(60);
    rt::Weak<rt::Clip> menu(find("topLeftMenuMC")), holder(find("tracingContentMC"));
    trace.clear();

    tap("topLeftMenuMC/replayButtonMC");
    // Looking up the name alone would also find the old menu, so the wait asks for two things: the
    // old clip destroyed and another present under its name.
    ASSERT_TRUE(runUntil([&] { return !menu && find("topLeftMenuMC"); }, 120)) << "the replay made no fresh menu";
    EXPECT_FALSE(holder) << "the holder is made anew";
    EXPECT_EQ(main->currentLabel(), "tracing");
    EXPECT_FALSE(find("topLeftMenuMC/nextButtonMC")->isVisible());

    // Now follows the fresh menu, so that Back is shown to replace it just as Replay replaced the
    // first.
    menu = rt::Weak<rt::Clip>(find("topLeftMenuMC"));
    frames(10);
    tap("topLeftMenuMC/backButtonMC");
    ASSERT_TRUE(runToLabel("intro", 120));
    EXPECT_FALSE(menu);
    EXPECT_EQ(GameLogic::currentGameType(), "intro");
    expectGolden("replay_and_back");
}

TEST_F(Flow, SkillRunPlaysEachCompletedLetterThenRestsOnTheSkillMenuWithTheSameType) {
    // Saved before the launch, so that the app starts with 2 letters done. The skill run then
    // plays tracing for letter 1 and letter 2 and ends there.
    store()->set(Constants::LETTERS_COMPLETED_ID, 2);
    launchToHomeIdle();
    trace.clear();
    tap("firstSkillMenuMC/arrowButtonMC");
    ASSERT_TRUE(runToFrame(SKILL_MENU_STOP));
    tap("skillMenuMC/skillMenuBut1");
    frames(40);
    tap("skillLettersMenuMC/menuMC/menu1MC/b_1");
    playActivity("tracing");
    // Checked between the two rounds, because the label is "tracing" in both and wouldn't show
    // that the letter moved on.
    ASSERT_EQ(GameLogic::currentLetter(), 2);
    playActivity("tracing");
    ASSERT_TRUE(runToLabel("skillModeMenuOpen"));
    frames(30);
    EXPECT_EQ(main->currentFrame(), SKILL_MENU_STOP);
    EXPECT_EQ(MainMC::menuType(), MenuType::SKILL);
    EXPECT_EQ(GameLogic::currentGameMode(), GameMode::NONE);
    ASSERT_NE(find("skillLettersMenuMC"), nullptr);
    EXPECT_TRUE(find("skillLettersMenuMC")->isVisible());
    expectGolden("skill_run");
}

TEST_F(Flow, HomeClosesTheOpenMenuAndASecondPressDoesNothing) {
    launchToHomeIdle();
    openStoryMenu();
    trace.clear();
    tap("homeButtonMC");
    // The first tap has already run two frames, so this press lands while the menu is closing. The
    // golden trace holds both taps and would show anything extra the second one set off.
    tap("homeButtonMC");
    ASSERT_TRUE(runToLabel("startButtonEnter", 120));
    ASSERT_TRUE(runToFrame(HOME_IDLE_STOP));
    EXPECT_EQ(MainMC::menuType(), MenuType::NONE);
    EXPECT_EQ(GameLogic::currentGameMode(), GameMode::NONE);
    expectGolden("home_closes_menu");
}

TEST_F(Flow, PauseFreezesEveryTimelineUntilTheResumeButton) {
    launchToHomeIdle();
    openStoryMenu();
    tap("storyLettersMenuMC/menuMC/menu1MC/b_1");
    ASSERT_TRUE(runToLabel("intro"));
    frames(20);
    trace.clear();
    tap("topLeftMenuMC/pauseButtonMC");
    rt::Clip* level = find("introContentMC")->childAt(0);
    // Read after the tap, whose two frames have already let the pause take hold; read earlier, the
    // numbers could differ from the frozen ones.
    const int levelFrame = level->currentFrame(), mainFrame = main->currentFrame();
    EXPECT_TRUE(find("pauseOverlayMC")->isVisible());
    EXPECT_EQ(rt.stage().frameRate(), 0);
    frames(60);
    EXPECT_EQ(level->currentFrame(), levelFrame);
    EXPECT_EQ(main->currentFrame(), mainFrame);

    // Pointer input must still be handled at a frame rate of 0, or the app could never leave the
    // pause.
    tap("pauseOverlayMC/resumeBut");
    EXPECT_FALSE(find("pauseOverlayMC")->isVisible());
    EXPECT_EQ(rt.stage().frameRate(), 30);
    frames(2);
    EXPECT_GT(level->currentFrame(), levelFrame);
    expectGolden("pause_and_resume");
}

TEST_F(Flow, DeactivateOnLinuxPausesTheSoundsAndActivateResumesThemOnce) {
    launchToHomeIdle();
    openStoryMenu();
    tap("storyLettersMenuMC/menuMC/menu1MC/b_1");
    ASSERT_TRUE(runToLabel("intro"));
    frames(20);
    trace.clear();
    // Unlike the pause button, this leaves the frame rate at 30 and the overlay hidden: timelines
    // run on, and the effect on sounds is checked through the golden trace.
    rt.stage().post([this] { rt.device().raise(rt::Event::DEACTIVATE); });
    frames(10);
    EXPECT_FALSE(find("pauseOverlayMC")->isVisible());
    EXPECT_EQ(rt.stage().frameRate(), 30);
    rt.stage().post([this] { rt.device().raise(rt::Event::ACTIVATE); });
    frames(2);
    // A second ACTIVATE with no DEACTIVATE in between; a sound resumed twice would appear as an
    // extra line in the trace.
    rt.stage().post([this] { rt.device().raise(rt::Event::ACTIVATE); });
    frames(2);
    expectGolden("deactivate_activate");
}

} // namespace
} // namespace game::test
