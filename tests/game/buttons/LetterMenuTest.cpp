/*
 * Places the letter menu and the scoreboard badge on a headless stage and checks their locks,
 * taps, page turns, slides and scaling. The instance name picks the menu's role: storyMenuMC for
 * story mode, skillLettersMenuMC for skill mode. Tests that depend on progress set the number of
 * completed letters before they place a menu. They then tap cells or call the menu's methods, run
 * frames until a stretch has ended, and read the result from the clips, the hub's events and
 * GameLogic. The helpers reach the cells through the grid inside the menu.
 */
#include "ButtonTestSupport.hpp"

#include "game/buttons/MainMenuScoreboard.hpp"
#include "game/buttons/Menu15onaPage.hpp"
#include "game/buttons/MenuScrollview.hpp"
#include "game/classes/enums/GameMode.hpp"
#include "game/classes/enums/GameType.hpp"

#include <optional>

namespace game::test {
namespace {

using Strings = std::vector<std::string>;

class LetterMenuTest : public ButtonTest {
protected:
    explicit LetterMenuTest(rt::headless::HeadlessOptions options = {}) : ButtonTest(std::move(options)) {}

    MenuScrollview* menu(const char* name = "storyMenuMC") { return place<MenuScrollview>("MenuScrollview", name, 0, 0); }
    static Menu15onaPage* grid(MenuScrollview* m) { return m->childAs<Menu15onaPage>("menuMC"); }
    // Cells lie on two pages: letters 1 to 15 on menu1MC and 16 to 28 on menu2MC. The letter must
    // be within 1 to 28, since the callers use the result without a null check.
    static rt::Clip* cell(MenuScrollview* m, int letter) {
        rt::Clip* page = grid(m)->childByName(letter <= 15 ? "menu1MC" : "menu2MC");
        return page->childByName("b_" + std::to_string(letter));
    }
    /// The letters whose cells are open: pressable and on their open frame.
    static std::vector<int> openLetters(MenuScrollview* m) {
        std::vector<int> open;
        for (int i = 1; i <= 28; ++i) {
            rt::Clip* c = cell(m, i);
            const bool locked = c->currentLabel() == "locked";
            // Locking has to show and act alike: the locked label and a disabled pointer go
            // together, so a cell that looks closed but takes a press is reported with its number.
            EXPECT_EQ(c->isPointerEnabled(), !locked) << "cell " << i;
            EXPECT_FALSE(c->isPlaying()) << "cell " << i;
            if (!locked) open.push_back(i);
        }
        return open;
    }
    static std::vector<int> upTo(int n) {
        std::vector<int> v;
        for (int i = 1; i <= n; ++i) v.push_back(i);
        return v;
    }
};

// Story mode opens the completed letters and the next one, up to 28; skill mode opens just the
// completed ones. After 5 letters that is 1 to 6 and 1 to 5, and after 28 both open 28.
TEST_F(LetterMenuTest, LockTableFollowsTheLettersCompletedInBothModes) {
    struct Row {
        int completed;
        int storyOpen;
        int skillOpen;
    } rows[] = {{0, 1, 0}, {5, 6, 5}, {15, 16, 15}, {28, 28, 28}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.completed);
        setLettersCompleted(row.completed);
        auto* story = menu("storyMenuMC");
        EXPECT_EQ(openLetters(story), upTo(row.storyOpen));
        auto* skill = menu("skillLettersMenuMC");
        skill->setSkillModeGameType(GameType::TRACING);
        EXPECT_EQ(openLetters(skill), upTo(row.skillOpen));
        m_root->removeChild(story);
        m_root->removeChild(skill);
    }
}

TEST_F(LetterMenuTest, EveryCellShowsItsOwnLetterAndColour) {
    auto* m = menu();
    for (int i = 1; i <= 28; ++i) {
        SCOPED_TRACE(i);
        rt::Clip* c = cell(m, i);
        EXPECT_EQ(c->childByName("letterMC")->currentFrame(), i);
        EXPECT_EQ(c->childByName("colorMC")->currentFrame(), i);
        EXPECT_FALSE(c->childByName("letterMC")->isPlaying());
    }
}

TEST_F(LetterMenuTest, TapOnAnOpenCellStartsStoryModeAtThatLetter) {
    setLettersCompleted(15);
    auto* m = menu();
    // Letter 16, the first of page 2, is open: turn the page and tap it.
    tap(at(*m->childByName("nextBut")));
    // The turn rests on frame 10, so 12 frames finish it. The position of cell 16 is taken after
    // that, when the page has come to rest.
    frames(12);
    tap(at(*cell(m, 16)));
    EXPECT_EQ(hub.events, Strings{"onExitMenuRequested"});
    EXPECT_EQ(GameLogic::currentGameMode(), GameMode::STORY);
    EXPECT_EQ(GameLogic::currentLetter(), 16);
    EXPECT_EQ(GameLogic::currentGameType(), GameType::INTRO);
}

TEST_F(LetterMenuTest, TapInSkillModeStartsTheStoredTypeAtThatLetter) {
    setLettersCompleted(20);
    auto* m = menu("skillLettersMenuMC");
    // In this role the menu starts invisible, so it has to be shown before a tap can reach a cell.
    m->showQuickForSkillMode();
    m->setSkillModeGameType(GameType::PICK_OBJECT);
    tap(at(*cell(m, 12)));
    EXPECT_EQ(hub.events, Strings{"onExitMenuRequested"});
    EXPECT_EQ(GameLogic::currentGameMode(), GameMode::SKILL);
    EXPECT_EQ(GameLogic::currentGameType(), GameType::PICK_OBJECT);
    EXPECT_EQ(GameLogic::currentLetter(), 12);
}

TEST_F(LetterMenuTest, LockedCellTakesNoTap) {
    setLettersCompleted(2);
    auto* m = menu();
    tap(at(*cell(m, 4)));
    EXPECT_TRUE(hub.events.empty());
    EXPECT_EQ(GameLogic::currentGameMode(), GameMode::NONE);
}

// The index is the number after b_, and text after a further underscore does not disturb it:
// b_12_copy gives 12. Values outside 1 to 28, a missing number and one too large for an int give
// no index.
TEST_F(LetterMenuTest, LetterIndexOfACellNameIsBoundsChecked) {
    const struct {
        const char* name;
        std::optional<int> index;
    } rows[] = {{"b_1", 1},        {"b_28", 28},        {"b_12_copy", 12}, {"b_", std::nullopt},
                {"b", std::nullopt}, {"", std::nullopt}, {"b_0", std::nullopt}, {"b_29", std::nullopt},
                {"b_x", std::nullopt}, {"b_-3", std::nullopt}, {"b_99999999999", std::nullopt}};
    for (const auto& row : rows) EXPECT_EQ(Menu15onaPage::letterIndexOfCellName(row.name), row.index) << row.name;
}

TEST_F(LetterMenuTest, TapOnACellWithoutAnIndexWritesADebugLineAndStartsNothing) {
    auto* m = menu();
    auto stray = rt.library().create("MenuButton");
    stray->setName("b_");
    rt::Clip* raw = grid(m)->childByName("menu1MC")->addChild(stray);
    // The event is built by hand and given straight to the handler, so no dispatch sets the
    // current target; the next line has to do it.
    rt::PointerEvent click(rt::PointerEvent::CLICK, {0, 0}, raw);
    click.setCurrentTarget(raw);
    grid(m)->onMouseClick(click);
    EXPECT_EQ(rt.takeDebugLines(), Strings{"No letter index in menu button name: b_"});
    EXPECT_TRUE(hub.events.empty());
}

TEST_F(LetterMenuTest, PageButtonsTurnBetweenTheTwoPagesAndShowOnlyTheWayThatLeadsSomewhere) {
    auto* m = menu();
    rt::Clip* next = m->childByName("nextBut");
    rt::Clip* prev = m->childByName("prevBut");
    EXPECT_EQ(m->currentPage(), 1);
    EXPECT_TRUE(next->isVisible());
    EXPECT_FALSE(prev->isVisible());

    tap(at(*next));
    EXPECT_EQ(m->currentLabel(), "_1-2");
    // The page number and the two arrows change with the tap itself, while the turn is still to be
    // played. The timeline then rests on frame 10, or on 20 on the way back.
    EXPECT_EQ(m->currentPage(), 2);
    EXPECT_FALSE(next->isVisible());
    EXPECT_TRUE(prev->isVisible());
    EXPECT_EQ(effectsPlayed(), Strings{"pop_17"});
    frames(15);
    EXPECT_EQ(m->currentFrame(), 10);
    EXPECT_FALSE(m->isPlaying());

    tap(at(*prev));
    EXPECT_EQ(m->currentLabel(), "_2-1");
    frames(15);
    EXPECT_EQ(m->currentFrame(), 20);
    EXPECT_EQ(m->currentPage(), 1);
    EXPECT_TRUE(next->isVisible());
    EXPECT_FALSE(prev->isVisible());
    // The grid is back where it started.
    EXPECT_DOUBLE_EQ(grid(m)->x(), 0);
}

// The slide is 800 units each way around the placed y of 40: it enters from -760, rests at 40 and
// leaves to 840. Sliding out keeps the menu visible, and a visible menu ignores a further
// showForSkillMode, so it stays at 840.
TEST_F(LetterMenuTest, SkillRoleStartsHiddenSlidesInOnceAndStaysShownBelowAfterSlidingOut) {
    auto* m = place<MenuScrollview>("MenuScrollview", "skillLettersMenuMC", 0, 40);
    EXPECT_FALSE(m->isVisible());

    m->showForSkillMode();
    EXPECT_TRUE(m->isVisible());
    EXPECT_DOUBLE_EQ(m->y(), 40 - 800);
    frames(30);
    EXPECT_DOUBLE_EQ(m->y(), 40);

    m->hideForSkillMode();
    frames(30);
    EXPECT_DOUBLE_EQ(m->y(), 840);
    EXPECT_TRUE(m->isVisible());
    m->showForSkillMode();  // still shown: nothing
    frames(30);
    EXPECT_DOUBLE_EQ(m->y(), 840);
}

TEST_F(LetterMenuTest, SkillRoleShownAndSetBeforeItsFirstFrameKeepsThatState) {
    setLettersCompleted(3);
    auto clip = rt.library().create<MenuScrollview>("MenuScrollview");
    clip->setName("skillLettersMenuMC");
    // Both calls come before the clip is on the stage. No frames are run before the checks below,
    // so role, type and open cells must be in place by the time addChild returns.
    clip->showQuickForSkillMode();
    clip->setSkillModeGameType(GameType::COLORING);
    auto* m = static_cast<MenuScrollview*>(m_root->addChild(clip));
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(grid(m)->gameMode(), GameMode::SKILL);
    EXPECT_EQ(grid(m)->gameType(), GameType::COLORING);
    EXPECT_EQ(openLetters(m), upTo(3));
    rt::Clip* background = grid(m)->childByName("menu1MC")->childByName("backgroundMC1");
    EXPECT_EQ(background->currentLabel(), "coloring");
}

TEST_F(LetterMenuTest, TypeSwitchPlaysTheTypesStretchOnBothPageBackgroundsAndStopsThere) {
    auto* m = menu("skillLettersMenuMC");
    m->setSkillModeGameType(GameType::SENTENCE);
    rt::Clip* bg1 = grid(m)->childByName("menu1MC")->childByName("backgroundMC1");
    rt::Clip* bg2 = grid(m)->childByName("menu2MC")->childByName("backgroundMC2");
    frames(20);
    for (rt::Clip* bg : {bg1, bg2}) {
        EXPECT_EQ(bg->currentLabel(), "missing_letter");
        EXPECT_FALSE(bg->isPlaying());
    }
}

class WideLetterMenuTest : public LetterMenuTest {
protected:
    WideLetterMenuTest() : LetterMenuTest({.screenWidth = 1920, .screenHeight = 1080}) {}
};

// With s about 1.333, the story pages scale by 1.333 and the skill pages by 1 + 0.333 / 3, about
// 1.111.
TEST_F(WideLetterMenuTest, PagesTakeTheContentScaleInStoryAndAThirdOfItsGrowthInSkill) {
    const double s = 1365.0 / 1024.0;  // 16:9 shows 1365 stage units across
    auto* story = menu("storyMenuMC");
    auto* skill = menu("skillLettersMenuMC");
    skill->setSkillModeGameType(GameType::TRACING);
    for (const char* page : {"menu1MC", "menu2MC"}) {
        EXPECT_DOUBLE_EQ(grid(story)->childByName(page)->scaleX(), s);
        EXPECT_DOUBLE_EQ(grid(story)->childByName(page)->scaleY(), s);
        EXPECT_DOUBLE_EQ(grid(skill)->childByName(page)->scaleX(), 1 + (s - 1) / 3);
    }
}

TEST_F(WideLetterMenuTest, PageButtonsMoveOutwardByTheGutterOnce) {
    auto* m = menu();
    const auto& placements = m->symbol().placements();
    double nextX = 0, prevX = 0;
    // The drawn x comes from the first keyframe, because the live clip may already have been
    // shifted. The gutter is (1365 - 1024) / 2 = 170.5, taken as 170, and the 40 frames below
    // would show a shift that is applied again.
    for (const auto& p : placements) {
        if (p.name == "nextBut") nextX = p.keys.front().props.x;
        if (p.name == "prevBut") prevX = p.keys.front().props.x;
    }
    frames(40);
    EXPECT_DOUBLE_EQ(m->childByName("nextBut")->x(), nextX - 170);
    EXPECT_DOUBLE_EQ(m->childByName("prevBut")->x(), prevX + 170);
}

class ScoreboardTest : public ButtonTest {};

TEST_F(ScoreboardTest, NoLetterCompletedLeavesTheBadgeInvisible) {
    auto* board = place("MainMenuScoreboard", "scoreboardMC", 120, 690);
    frames(20);
    EXPECT_DOUBLE_EQ(board->alpha(), 0);
    EXPECT_FALSE(board->isPlaying());
}

TEST_F(ScoreboardTest, BadgeShowsTheCountAndPopsInAtItsPlaceOrAtTheSkillModePlace) {
    setLettersCompleted(5);
    auto* story = place<MainMenuScoreboard>("MainMenuScoreboard", "scoreboardMC", 120, 690);
    EXPECT_EQ(story->currentFrame(), 5);
    EXPECT_DOUBLE_EQ(story->scaleX(), 0.4);
    EXPECT_DOUBLE_EQ(story->alpha(), 0);
    frames(15);
    EXPECT_DOUBLE_EQ(story->scaleX(), 1);
    EXPECT_DOUBLE_EQ(story->rotation(), 0);
    EXPECT_DOUBLE_EQ(story->alpha(), 1);
    EXPECT_DOUBLE_EQ(story->x(), 120);
    EXPECT_EQ(story->score(), 5);

    // The mode is set before the second badge is placed; its x then comes from SKILL_MODE_X and
    // not from the placed 120.
    GameLogic::beginSkillModeWithGameAndIndex(GameType::TRACING, 1);
    auto* skill = place("MainMenuScoreboard", "scoreboardMC", 120, 690);
    EXPECT_DOUBLE_EQ(skill->x(), MainMenuScoreboard::SKILL_MODE_X);
}

} // namespace
} // namespace game::test
