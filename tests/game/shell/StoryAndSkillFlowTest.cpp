#include "game/classes/GameBase.hpp"
#include "game/classes/GameLogic.hpp"
#include "game/classes/MusicPlayer.hpp"
#include "game/classes/enums/GameMode.hpp"
#include "game/classes/enums/GameType.hpp"

#include "ShellTestSupport.hpp"

#include "rt/Clip.hpp"
#include "rt/Debug.hpp"
#include "rt/Stage.hpp"
#include "rt/Symbol.hpp"

namespace game {
namespace {

using test::ShellTest;

/// Stands in for the main timeline: hears the two requests to leave a menu or an activity and,
/// once the test lets time pass, shows the activity of the current type as a fresh level, or
/// goes home and reads the one-shots.
class MainTimelineStandIn : public rt::Trackable {
public:
    explicit MainTimelineStandIn(std::vector<std::string>& log) : m_log(log) {
        GameLogic::addEventListener(GameLogic::ON_EXIT_MENU_REQUESTED, this, &MainTimelineStandIn::onRequest);
        GameLogic::addEventListener(GameLogic::ON_EXIT_CONTENT_REQUESTED, this, &MainTimelineStandIn::onRequest);
        GameLogic::addEventListener(GameLogic::ON_HIDE_BACK_BUTTON_REQUESTED, this, &MainTimelineStandIn::onRequest);
        GameLogic::addEventListener(GameLogic::ON_HIDE_SKIP_BUTTON_REQUESTED, this, &MainTimelineStandIn::onRequest);
    }
    // Each entry carries the mode, type and letter as they stand during dispatch. This pins down
    // that GameLogic changes its state first: the request that ends the intro already reads "Story
    // Mode/tracing/3", and the one that ends the letter already reads letter 0.
    void onRequest(rt::Event& e) {
        m_log.push_back("event " + e.type() + " " + GameLogic::currentGameMode() + "/" + GameLogic::currentGameType() +
                        "/" + std::to_string(GameLogic::currentLetter()));
        // The two hide requests are only logged. Taking one for an exit would keep playUntilHome()
        // going even for a level that never asked to leave.
        if (e.type() == GameLogic::ON_EXIT_MENU_REQUESTED || e.type() == GameLogic::ON_EXIT_CONTENT_REQUESTED)
            pending = true;
    }
    /// The fader has closed: the next activity, or home.
    void showNext(rt::Clip& root, const rt::Library& library) {
        // Cleared before the new level goes up, so that a request raised from here on, while the
        // level enters or plays, is kept for the next pass.
        pending = false;
        // The old level goes before the next is created, which puts its "REMOVED" trace ahead of
        // the next "show" or "home" entry. There is none to remove on the first activity of a run.
        if (m_level) root.removeChild(m_level.get());
        m_level.reset();
        if (GameLogic::currentGameMode() == GameMode::NONE) {
            // Both one-shots are read on each return home, even when the first is true. A
            // completed letter takes precedence in the text, and lastSkillModeGameType() is asked
            // only after a skill run.
            const bool completed = GameLogic::didJustCompleteALevel();
            const bool skill = GameLogic::didJustExitSkillMode();
            m_log.push_back(std::string("home: ") + (completed ? "letter complete" : skill ? "skill menu " + GameLogic::lastSkillModeGameType() : "idle"));
            return;
        }
        m_level = library.create<GameBase>("Level");
        // Logged before addChild(), so the entry stands ahead of what the level sets off on
        // entering the stage, such as the hide requests.
        m_log.push_back("show " + m_level->gameType() + " of letter " + std::to_string(m_level->letterIndex()));
        root.addChild(m_level);
    }
    bool pending = false;

private:
    std::vector<std::string>& m_log;
    std::shared_ptr<GameBase> m_level;
};

class StoryAndSkillFlowTest : public ShellTest {
protected:
    StoryAndSkillFlowTest() {
        // Instructions until "playGame" (frame 10), play until "exit" (frame 40): 1.3 s a game.
        rt.library().add(rt::Symbol::make("Level", 60, {{"playGame", 10}, {"exit", 40}}));
        rt.library().classes().add<GameBase>("Level");
        rt.library().link();
        // playUntilHome() dereferences the root, so the stage needs one before the first activity.
        rt.stage().setRoot(rt::Clip::make());
        rt::debugOutput().setWriter([this](std::string_view line) { log.push_back("trace " + std::string(line)); });
        rt.audio().setTrace([this](const rt::headless::SoundLogEntry& e) {
            // Voice lines and other sounds stay out of the log. The prefix is 11 characters long,
            // so substr(11) leaves the bare file name.
            if (e.path.starts_with("mp3s/music/") && (e.action == "play" || e.action == "stop"))
                log.push_back("music " + e.action + " " + e.path.substr(11));
        });
    }
    /// Lets each requested activity play out, with 2 s per game (fades and all).
    void playUntilHome() {
        // A level asks to leave within the 2 s step and so sets pending again. At home nothing
        // asks, so the loop ends, but the 2 s still run and let the change to the home track reach
        // the log. A level that did not ask in time would end the loop early and leave the list
        // short.
        while (main.pending) {
            main.showNext(*rt.stage().root(), rt.library());
            rt.stage().advance(2000);
        }
    }
    std::vector<std::string> take() { return std::exchange(log, {}); }

    // Must stay declared before main, which keeps a reference to it: members are built in order of
    // declaration.
    std::vector<std::string> log;
    MainTimelineStandIn main{log};
};

TEST_F(StoryAndSkillFlowTest, StoryLetterThenSkillRunInOrder) {
    // Two completed letters make letter 3 the next one, and its track is the first to play. The
    // count has to be in the store before loadSavedData() reads it.
    store()->set(Constants::LETTERS_COMPLETED_ID, 2);
    GameLogic::loadSavedData();
    GameLogic::playMusicOnAppLaunch();
    rt.stage().advance(3000);
    GameLogic::beginStoryModeWithLetterIndex(3);
    playUntilHome();
    EXPECT_EQ(*storedCount(), rt::Value(3));
    // The run starts at letter 2 and moves on by one after each game: 3 is not above the 3
    // completed and is played, 4 is above it and leads home. Replayed letters leave the stored
    // count at 3.
    GameLogic::beginSkillModeWithGameAndIndex(GameType::TRACING, 2);
    playUntilHome();
    EXPECT_EQ(*storedCount(), rt::Value(3));
    // Three more seconds give a late event or track change the chance to appear and break the
    // comparison.
    rt.stage().advance(3000);

    const std::vector<std::string> expected = {
        "trace Loaded letters completed: 2",
        "music play Ep3 Dragon Song Loop 2.mp3",
        // Story letter 3: the letter's track starts again, then plays under all six activities.
        "event onExitMenuRequested Story Mode/intro/3",
        "show intro of letter 3",
        "event onHideSkipButtonRequested Story Mode/intro/3",
        "music stop Ep3 Dragon Song Loop 2.mp3",
        "music play Ep3 Dragon Song Loop 2.mp3",
        "trace exiting game",
        "trace mark current: intro",
        "trace switching from: intro to tracing",
        "event onExitContentRequested Story Mode/tracing/3",
        "trace GAME BASE 1 REMOVED",
        "show tracing of letter 3",
        "event onHideSkipButtonRequested Story Mode/tracing/3",
        "trace exiting game",
        "trace mark current: tracing",
        "trace switching from: tracing to pick_accent",
        "event onExitContentRequested Story Mode/pick_accent/3",
        "trace GAME BASE 1 REMOVED",
        "show pick_accent of letter 3",
        "event onHideSkipButtonRequested Story Mode/pick_accent/3",
        "trace exiting game",
        "trace mark current: pick_accent",
        "trace switching from: pick_accent to pick_object",
        "event onExitContentRequested Story Mode/pick_object/3",
        "trace GAME BASE 1 REMOVED",
        "show pick_object of letter 3",
        "event onHideSkipButtonRequested Story Mode/pick_object/3",
        "trace exiting game",
        "trace mark current: pick_object",
        "trace switching from: pick_object to missing_letter",
        "event onExitContentRequested Story Mode/missing_letter/3",
        "trace GAME BASE 1 REMOVED",
        "show missing_letter of letter 3",
        "event onHideSkipButtonRequested Story Mode/missing_letter/3",
        "trace exiting game",
        "trace mark current: missing_letter",
        "trace switching from: missing_letter to coloring",
        "event onExitContentRequested Story Mode/coloring/3",
        "trace GAME BASE 1 REMOVED",
        "show coloring of letter 3",
        "event onHideSkipButtonRequested Story Mode/coloring/3",
        "trace exiting game",
        "trace mark current: coloring",
        "trace Saved letters completed: 3",
        "trace switching from: No Game Type Set to No Game Type Set",
        "event onExitContentRequested No Game Mode Set/No Game Type Set/0",
        "trace GAME BASE 1 REMOVED",
        "home: letter complete",
        "music stop Ep3 Dragon Song Loop 2.mp3",
        "music play Fendaro 30sec Loop.mp3",
        // Skill run of tracing from letter 2 over the three letters completed.
        "event onExitMenuRequested Skill Mode/tracing/2",
        "show tracing of letter 2",
        "event onHideBackButtonRequested Skill Mode/tracing/2",
        "event onHideSkipButtonRequested Skill Mode/tracing/2",
        "music stop Fendaro 30sec Loop.mp3",
        "music play Ba 30sec Loop 1.mp3",
        "trace exiting game",
        "trace current: 3    : completed: 3",
        "event onExitContentRequested Skill Mode/tracing/3",
        "trace GAME BASE 1 REMOVED",
        "show tracing of letter 3",
        "event onHideBackButtonRequested Skill Mode/tracing/3",
        "music stop Ba 30sec Loop 1.mp3",
        "music play Ep3 Dragon Song Loop 2.mp3",
        "event onHideSkipButtonRequested Skill Mode/tracing/3",
        "trace exiting game",
        "trace current: 4    : completed: 3",
        "event onExitContentRequested No Game Mode Set/No Game Type Set/0",
        "trace GAME BASE 1 REMOVED",
        "home: skill menu tracing",
        "music stop Ep3 Dragon Song Loop 2.mp3",
        "music play Fendaro 30sec Loop.mp3",
    };
    EXPECT_EQ(take(), expected);
}

} // namespace
} // namespace game
