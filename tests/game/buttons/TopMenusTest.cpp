/*
 * Checks what the top of the screen shows, namely the progress lantern and the top menus with
 * their gutter and scale, and then the pause overlay. The lantern takes its starting stage from
 * the mode and game type that GameLogic holds, so a test sets these before it places one, and
 * showNextLevel then plays one stage on. The menu tests compare a 4:3 stage with a 16:9 one. The
 * resume test builds a paused game by hand and follows one press through the debug lines, the
 * frame rate and the audio log.
 */
#include "ButtonTestSupport.hpp"

#include "game/buttons/PauseOverlay.hpp"
#include "game/buttons/ProgressLantern.hpp"
#include "game/classes/VoiceOver.hpp"
#include "game/classes/enums/GameType.hpp"

#include <algorithm>

namespace game::test {
namespace {

using Strings = std::vector<std::string>;

class LanternTest : public ButtonTest {
protected:
    ProgressLantern* lantern() { return place<ProgressLantern>("ProgressLantern", "lanternMC", 900, 100); }
    // The story is entered at letter 1 and finished game by game. The type has to be one that the
    // story order reaches, or the loop does not end.
    void storyAt(std::string_view type) {
        GameLogic::beginStoryModeWithLetterIndex(1);
        // Walk the story order to the type, as finished games do.
        while (GameLogic::currentGameType() != type) GameLogic::markSingleGameComplete();
    }
};

// Intro and tracing share stage 0; each later type starts one stage higher, up to 4 for coloring,
// at rest on the end frame of that stage.
TEST_F(LanternTest, StartStageFollowsTheGameTypeOfTheStretch) {
    const struct {
        std::string_view type;
        const char* label;
    } rows[] = {{GameType::INTRO, "_0_end"},       {GameType::TRACING, "_0_end"},  {GameType::PICK_ACCENT, "_1_end"},
                {GameType::PICK_OBJECT, "_2_end"}, {GameType::SENTENCE, "_3_end"}, {GameType::COLORING, "_4_end"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        storyAt(row.type);
        auto* l = lantern();
        EXPECT_TRUE(l->isVisible());
        EXPECT_EQ(l->currentFrameLabel(), row.label);
        EXPECT_FALSE(l->isPlaying());
        m_root->removeChild(l);
    }
    GameLogic::resetGameModeAndLetterIndex();
    auto* none = lantern();
    EXPECT_EQ(none->currentFrameLabel(), "_4_end") << "no type: the coloring stage";
}

// PICK_OBJECT starts on stage 2, so the level-up plays _3 and stage() reads 3 at once. The stretch
// ends on a stop well within 60 frames. A second call changes nothing, because the level-up is
// remembered by the lantern itself; a new one for the same game type begins at _2_end.
TEST_F(LanternTest, LevelsUpOncePerInstanceToTheNextStagesStop) {
    storyAt(GameType::PICK_OBJECT);
    auto* l = lantern();
    l->showNextLevel();
    EXPECT_EQ(l->currentFrameLabel(), "_3");
    EXPECT_EQ(l->stage(), 3);
    frames(60);
    EXPECT_EQ(l->currentFrameLabel(), "_3_end");
    EXPECT_FALSE(l->isPlaying());

    l->showNextLevel();
    frames(5);
    EXPECT_EQ(l->currentFrameLabel(), "_3_end");
    EXPECT_EQ(l->stage(), 3);

    // A fresh lantern on the next stretch starts again from the table.
    auto* fresh = lantern();
    EXPECT_FALSE(fresh->leveledUpAlready());
    EXPECT_EQ(fresh->currentFrameLabel(), "_2_end");
}

// Pick accent would start on stage 1 in story mode, but skill mode starts on 0, so the level-up
// goes to _1. Hiding does not keep the timeline from moving.
TEST_F(LanternTest, SkillModeHidesTheLanternAndALevelUpStillPlaysUnseen) {
    GameLogic::beginSkillModeWithGameAndIndex(GameType::PICK_ACCENT, 1);
    auto* l = lantern();
    EXPECT_FALSE(l->isVisible());
    EXPECT_EQ(l->stage(), 0);
    l->showNextLevel();
    EXPECT_EQ(l->currentFrameLabel(), "_1");
    EXPECT_FALSE(l->isVisible());
}

TEST_F(LanternTest, ColoringLevelUpPlaysTheLastStageAndKeepsLooping) {
    storyAt(GameType::COLORING);
    auto* l = lantern();
    l->showNextLevel();
    EXPECT_EQ(l->currentFrameLabel(), "_5");
    const int loop = l->symbol().labelFrame("loop").value();
    // 300 frames are more than the 209 of the timeline, so the playhead must have gone back at
    // least once. It has to stay between loop and 208, short of the stop at 209.
    frames(300);
    EXPECT_TRUE(l->isPlaying());
    EXPECT_GE(l->currentFrame(), loop);
    EXPECT_LE(l->currentFrame(), 208);
}

class TopMenuGeometryTest : public ButtonTest {
protected:
    explicit TopMenuGeometryTest(rt::headless::HeadlessOptions options = {}) : ButtonTest(std::move(options)) {}
};

class WideTopMenuGeometryTest : public TopMenuGeometryTest {
protected:
    WideTopMenuGeometryTest() : TopMenuGeometryTest({.screenWidth = 1920, .screenHeight = 1080}) {}
};

TEST_F(TopMenuGeometryTest, OnA4x3ScreenTheMenusStayAsPlacedAtScaleOne) {
    auto* left = place("MainTopMenu_Full", "topLeftMenuMC", 0, 0);
    auto* right = place("MainTopMenuRight", "topRightMenuMC", 1024, 0);
    EXPECT_DOUBLE_EQ(left->x(), 0);
    EXPECT_DOUBLE_EQ(right->x(), 1024);
    EXPECT_DOUBLE_EQ(left->scaleX(), 1);
    EXPECT_DOUBLE_EQ(right->scaleY(), 1);
}

TEST_F(WideTopMenuGeometryTest, MenusMoveOutByTheGutterOnceAndTakeTheContentScale) {
    const double s = 1365.0 / 1024.0;
    auto* partial = place("MainTopMenuLeft_Partial", "topLeftMenuMC", 0, 0);
    auto* full = place("MainTopMenu_Full", "topLeftMenuMC", 0, 0);
    auto* right = place("MainTopMenuRight", "topRightMenuMC", 1024, 0);
    frames(30);
    for (rt::Clip* left : {partial, full}) {
        // Half of 1365 - 1024 is 170.5, taken as 170. The left menus go to -170 and the right one
        // to 1194; the 30 frames above would show a shift that repeats.
        EXPECT_DOUBLE_EQ(left->x(), -170);
        EXPECT_DOUBLE_EQ(left->scaleX(), s);
        EXPECT_DOUBLE_EQ(left->scaleY(), s);
    }
    EXPECT_DOUBLE_EQ(right->x(), 1024 + 170);
    EXPECT_DOUBLE_EQ(right->scaleX(), s);
}

TEST_F(TopMenuGeometryTest, TopMenusCarryTheNamedButtonsAndTheLantern) {
    auto* partial = place("MainTopMenuLeft_Partial", "topLeftMenuMC", 0, 0);
    for (const char* name : {"nextButtonMC", "pauseButtonMC", "replayButtonMC", "skipButtonMC"})
        EXPECT_TRUE(partial->childByName(name)) << name;
    EXPECT_FALSE(partial->childByName("backButtonMC"));
    auto* full = place("MainTopMenu_Full", "topLeftMenuMC", 0, 0);
    for (const char* name : {"backButtonMC", "nextButtonMC", "pauseButtonMC", "replayButtonMC", "skipButtonMC"})
        EXPECT_TRUE(full->childByName(name)) << name;
    auto* right = place("MainTopMenuRight", "topRightMenuMC", 1024, 0);
    EXPECT_TRUE(right->childAs<ProgressLantern>("lanternMC"));
}

class PauseOverlayTest : public ButtonTest {};

TEST_F(PauseOverlayTest, OverlayHidesItselfAndCoversBeyondTheStageSides) {
    auto* overlay = place<PauseOverlay>("PauseOverlay", "pauseOverlayMC", 0, 0);
    EXPECT_FALSE(overlay->isVisible());
    overlay->setVisible(true);
    const rt::Rect cover = overlay->childByName("deactivatorMC")->bounds();
    EXPECT_LE(cover.x, -170);
    EXPECT_GE(cover.x + cover.width, 1024 + 170);
    EXPECT_LE(cover.y, 0);
    EXPECT_GE(cover.y + cover.height, 768);
}

TEST_F(PauseOverlayTest, OnePressOnResumeResumesOnceAndTheBackgroundIgnoresPresses) {
    VoiceOver::homepageVelkaWelcome();
    auto* overlay = place<PauseOverlay>("PauseOverlay", "pauseOverlayMC", 0, 0);
    GameLogic::pauseGame();
    rt.stage().setFrameRate(0);
    overlay->setVisible(true);
    // Clears the log entries made while the welcome voice was started and paused, so that the
    // count below holds just what resuming plays.
    clearLogs();

    // This point lies on the background, away from the resume button; the rate of 0 shows that the
    // game stays paused.
    tap({40, 40});
    EXPECT_TRUE(rt.takeDebugLines().empty());
    EXPECT_EQ(rt.stage().frameRate(), 0);

    tap(at(*overlay->childByName("resumeBut")));
    const Strings lines = rt.takeDebugLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Hit resume button"), 1);
    EXPECT_EQ(rt.stage().frameRate(), rt::Stage::DEFAULT_FRAME_RATE);
    // The voice plays on once, from where it was paused.
    int voicePlays = 0;
    for (const auto& e : rt.audio().log())
        if (e.action == "play" && e.path.find("voiceover/") != std::string::npos) ++voicePlays;
    EXPECT_EQ(voicePlays, 1);
}

} // namespace
} // namespace game::test
