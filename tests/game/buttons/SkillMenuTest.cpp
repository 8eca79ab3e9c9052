/*
 * Drives the skill menu on a headless stage through its roles and states, and checks the older
 * SkillMenu beside it. The instance name gives SkillMenu2 its role, which sets the first stretch,
 * the state and the buttons that take clicks. Pressing a type button moves a centred row to the
 * bottom, and resetMenu leaves by the stretch that fits the state. Tests that read a resting frame
 * first run enough frames for the stretch to reach its stop. takesClicks combines hit testing with
 * a look for the handler.
 */
#include "ButtonTestSupport.hpp"

#include "game/buttons/SkillMenu.hpp"
#include "game/buttons/SkillMenu2.hpp"
#include "game/classes/enums/GameMode.hpp"
#include "game/classes/enums/GameType.hpp"

#include <algorithm>
#include <optional>

namespace game::test {
namespace {

using Strings = std::vector<std::string>;

class SkillMenuTest : public ButtonTest {
protected:
    explicit SkillMenuTest(rt::headless::HeadlessOptions options = {}) : ButtonTest(std::move(options)) {}

    SkillMenu2* menu(const char* name, double scale = 1) {
        return place<SkillMenu2>("SkillMenu2", name, 512, 384, scale);
    }
    static rt::Clip* typeButton(SkillMenu2* m, int n) { return m->childByName("skillMenuBut" + std::to_string(n)); }
    static rt::Clip* arrow(SkillMenu2* m) { return m->childByName("arrowButtonMC"); }
    /// A press on the clip reaches it and it has a click handler.
    bool takesClicks(rt::Clip* c) {
        // The hit test alone is not enough, since a clip can be hit without having a handler; the
        // handler alone would miss a clip that is covered or closed to the pointer.
        return rt.stage().hitTest(at(*c)) == c && c->hasEventListener(rt::PointerEvent::CLICK);
    }
};

TEST_F(SkillMenuTest, InstanceNameChoosesTheRole) {
    struct Row {
        const char* name;
        std::string_view state;
        const char* label;
        int restFrame;
        bool arrowTakes;
        bool typesTake;
    } rows[] = {
        {"firstSkillMenuMC", SkillMenu2::SKILL_MENU_STATE_HIDDEN, "enter", 19, true, false},
        {"skillMenuMC", SkillMenu2::SKILL_MENU_STATE_CENTERED, "hiddenToCenter", 48, false, true},
        {"skillMenuExitMC", SkillMenu2::SKILL_MENU_STATE_EXIT, "exit", 110, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto* m = menu(row.name);
        EXPECT_EQ(m->menuState(), row.state);
        EXPECT_EQ(m->currentLabel(), row.label);
        EXPECT_TRUE(m->isVisible()) << "shown again as its stretch starts";
        // The longest of the three stretches runs from frame 20 to 48, so 42 frames bring each
        // role to rest.
        frames(42);
        EXPECT_EQ(m->currentFrame(), row.restFrame);
        EXPECT_FALSE(m->isPlaying());
        EXPECT_EQ(takesClicks(arrow(m)), row.arrowTakes);
        for (int n = 1; n <= 5; ++n) EXPECT_EQ(takesClicks(typeButton(m, n)), row.typesTake) << n;
        if (std::string_view(row.name) == "skillMenuExitMC") {
            EXPECT_FALSE(m->isPointerEnabled());
            EXPECT_FALSE(m->isChildPointerEnabled());
        }
        m_root->removeChild(m);
    }
}

TEST_F(SkillMenuTest, FirstTypePressMovesTheRowDownLaterPressesOnlySwitchTheType) {
    auto* m = menu("skillMenuMC");
    frames(50);
    tap(at(*typeButton(m, 4)));
    EXPECT_EQ(m->menuState(), SkillMenu2::SKILL_MENU_STATE_BOTTOM);
    EXPECT_EQ(m->currentLabel(), "centerToBottom");
    frames(30);
    EXPECT_EQ(m->currentFrame(), 72);

    // Drops whatever the first press wrote, so that the check below sees the second press alone.
    rt.takeDebugLines();
    tap(at(*typeButton(m, 4)));
    EXPECT_EQ(m->menuState(), SkillMenu2::SKILL_MENU_STATE_BOTTOM);
    EXPECT_EQ(m->currentFrame(), 72) << "the row stays at the bottom";
    // The letter menu's type is set again on every press (the main clip's "trying").
    EXPECT_EQ(rt.takeDebugLines(), Strings{"trying"});
}

TEST_F(SkillMenuTest, PressedTypeButtonBouncesItsChildrenToThreeQuartersAndBack) {
    auto* m = menu("skillMenuMC");
    frames(50);
    rt::Clip* button = typeButton(m, 2);
    rt::Clip* art = button->childAt(0);
    tap(at(*button));
    // Down to 0.75 over 0.05 s, then back up over 0.35 s after 0.051 s: the return tween must not
    // have taken over the first one.
    double smallest = 1;
    for (int i = 0; i < 15; ++i) {
        frames(1);
        smallest = std::min(smallest, art->scaleX());
    }
    // The scale is sampled once a frame, so the lowest value seen may miss 0.75 itself; a value
    // under 0.8 proves that the shrink ran. A return tween that replaced it at once would keep the
    // value near 1.
    EXPECT_LT(smallest, 0.8);
    EXPECT_DOUBLE_EQ(art->scaleX(), 1);
    EXPECT_DOUBLE_EQ(art->scaleY(), 1);
}

// The table starts at 0 and the button names at 1, so types[2] belongs to skillMenuBut3.
TEST_F(SkillMenuTest, TypeButtonsSelectTheirTypesInOrder) {
    const auto& types = SkillMenu2::gameTypes();
    EXPECT_EQ(types[0], GameType::TRACING);
    EXPECT_EQ(types[1], GameType::PICK_ACCENT);
    EXPECT_EQ(types[2], GameType::PICK_OBJECT);
    EXPECT_EQ(types[3], "missing_letter");
    EXPECT_EQ(types[4], GameType::COLORING);
}

TEST_F(SkillMenuTest, ButtonIndexReadFromTheNameIsBoundsChecked) {
    const struct {
        const char* name;
        std::optional<int> index;
    } rows[] = {{"skillMenuBut1", 1},           {"skillMenuBut5", 5},           {"skillMenuBut0", std::nullopt},
                {"skillMenuBut6", std::nullopt}, {"skillMenuBut", std::nullopt}, {"arrowButtonMC", std::nullopt},
                {"", std::nullopt}};
    for (const auto& row : rows) EXPECT_EQ(SkillMenu2::buttonIndexOfName(row.name), row.index) << row.name;
}

TEST_F(SkillMenuTest, PressOnAButtonWithoutAnIndexWritesADebugLineAndChangesNothing) {
    auto* m = menu("skillMenuMC");
    frames(50);
    // The button is renamed after the menu has set itself up, so its handler is in place and the
    // name is read at the press. From here on it is found under the new name.
    typeButton(m, 3)->setName("skillMenu");
    tap(at(*typeButton(m, 1)));  // keep a real one working beside it
    EXPECT_EQ(m->menuState(), SkillMenu2::SKILL_MENU_STATE_BOTTOM);
    rt.takeDebugLines();

    rt::Clip* renamed = m->childByName("skillMenu");
    tap(at(*renamed));
    EXPECT_EQ(rt.takeDebugLines(), Strings{"No skill menu index in button name: skillMenu"});
}

// The state picks the way out: a centred row plays centerToHidden and rests on 132, a row at the
// bottom plays bottomToHidden and rests on 146. The call itself leaves the state at centred.
TEST_F(SkillMenuTest, ResetMenuLeavesByTheStretchOfItsState) {
    auto* centred = menu("skillMenuMC");
    frames(50);
    centred->resetMenu();
    EXPECT_EQ(centred->currentLabel(), "centerToHidden");
    EXPECT_EQ(centred->menuState(), SkillMenu2::SKILL_MENU_STATE_CENTERED);
    frames(30);
    EXPECT_EQ(centred->currentFrame(), 132);
    m_root->removeChild(centred);

    auto* bottom = menu("skillMenuMC");
    frames(50);
    tap(at(*typeButton(bottom, 1)));
    frames(30);
    bottom->resetMenu();
    EXPECT_EQ(bottom->currentLabel(), "bottomToHidden");
    frames(20);
    EXPECT_EQ(bottom->currentFrame(), 146);
}

TEST_F(SkillMenuTest, JumpToBottomEndsAtRestWithLiveTypeButtonsWhicheverRunsFirst) {
    // After its first frame ran.
    auto* after = menu("skillMenuMC");
    after->jumpToBottom();
    // Before its first frame ran: made, told, then put on the stage.
    auto clip = rt.library().create<SkillMenu2>("SkillMenu2");
    // The name comes first because it decides the role. jumpToBottom then has to hold although the
    // first frame, which would otherwise start the centring stretch, is still to run.
    clip->setName("skillMenuMC");
    clip->jumpToBottom();
    auto* before = static_cast<SkillMenu2*>(m_root->addChild(clip));
    frames(5);
    for (SkillMenu2* m : {after, before}) {
        EXPECT_EQ(m->menuState(), SkillMenu2::SKILL_MENU_STATE_BOTTOM);
        EXPECT_EQ(m->currentLabel(), "menuOnBottom");
        EXPECT_FALSE(m->isPlaying());
        EXPECT_TRUE(m->isVisible());
        EXPECT_FALSE(takesClicks(arrow(m)));
        for (int n = 1; n <= 5; ++n) EXPECT_TRUE(takesClicks(typeButton(m, n))) << n;
    }
}

class WideSkillMenuTest : public SkillMenuTest {
protected:
    WideSkillMenuTest() : SkillMenuTest({.screenWidth = 1920, .screenHeight = 1080}) {}
};

TEST_F(WideSkillMenuTest, PlacedScaleIsMultipliedByHalfTheContentGrowth) {
    const double s = 1365.0 / 1024.0;
    auto* m = menu("skillMenuMC", 0.8);
    // The growth over 1 is halved and then multiplied by the placed scale: s is about 1.333, so
    // 0.8 * (1 + 0.333 / 2) is about 0.933.
    EXPECT_DOUBLE_EQ(m->scaleX(), 0.8 * (1 + (s - 1) / 2));
    EXPECT_DOUBLE_EQ(m->scaleY(), 0.8 * (1 + (s - 1) / 2));
}

class OldSkillMenuTest : public ButtonTest {};

TEST_F(OldSkillMenuTest, ButtonsRiseAndStartSkillModeAtLetterOneOnlyWithTwoLettersCompleted) {
    setLettersCompleted(1);
    auto* closed = place<SkillMenu>("SkillMenu", "skillMenu", 512, 300);
    frames(40);
    rt::Clip* first = closed->childByName("skillMenuBut1");
    EXPECT_DOUBLE_EQ(first->y(), SkillMenu::LOWERED_Y);
    tap(at(*first));
    EXPECT_TRUE(hub.events.empty());
    m_root->removeChild(closed);

    // Two completed letters are the threshold: with one, the buttons stayed at LOWERED_Y and the
    // tap raised no event, so the single event expected below comes from this menu. The third
    // button gives PICK_OBJECT, and play starts at letter 1 although two are completed.
    setLettersCompleted(2);
    auto* open = place<SkillMenu>("SkillMenu", "skillMenu", 512, 300);
    frames(40);
    for (int n = 1; n <= 5; ++n)
        EXPECT_DOUBLE_EQ(open->childByName("skillMenuBut" + std::to_string(n))->y(), 0) << n;
    tap(at(*open->childByName("skillMenuBut3")));
    EXPECT_EQ(hub.events, Strings{"onExitMenuRequested"});
    EXPECT_EQ(GameLogic::currentGameMode(), GameMode::SKILL);
    EXPECT_EQ(GameLogic::currentGameType(), GameType::PICK_OBJECT);
    EXPECT_EQ(GameLogic::currentLetter(), 1);

    open->animateOut();
    frames(40);
    EXPECT_DOUBLE_EQ(open->childByName("skillMenuBut5")->y(), SkillMenu::LOWERED_Y);
}

} // namespace
} // namespace game::test
