/*
 * Runs one menu clip in several roles, chosen by instance name, as a small state machine over
 * timeline labels. The first frame calls setUp, which hides the clip, sets the state and jumps to
 * the role's label; scripts on later frames show it again and stop it at its resting places.
 * Presses arrive in onButtonPressed, which reads the state to decide between opening the skill
 * menu, moving down to make room for the letter menu, and just switching the game type. MainMC
 * carries out the changes outside this clip.
 */
#include "game/buttons/SkillMenu2.hpp"

#include "game/classes/MainMC.hpp"
#include "game/classes/VemScreen.hpp"
#include "game/classes/enums/GameType.hpp"

#include "rt/Debug.hpp"
#include "rt/Runtime.hpp"

namespace game {

namespace {
constexpr std::string_view HOME_ROLE_NAME = "firstSkillMenuMC";
constexpr std::string_view EXIT_ROLE_NAME = "skillMenuExitMC";
constexpr double BOUNCE_SCALE = 0.75;
constexpr double BOUNCE_IN_TIME = 0.05;
// Just after the first tween ends, so the two never overlap and the second is not dropped.
constexpr double BOUNCE_OUT_DELAY = 0.051;
constexpr double BOUNCE_OUT_TIME = 0.35;
} // namespace

SkillMenu2::SkillMenu2(const rt::ClipInit& init) : Clip(init) {
    addFrameScript(1, [this] { setUp(); });
    auto show = [this] { setVisible(true); };
    // setUp leaves the clip invisible, so playback has to pass one of these frames before anything
    // is seen.
    addFrameScript(2, show);
    addFrameScript(20, show);
    // The exit copy is hidden by its set-up like every role; without this its exit stretch
    // would play unseen.
    if (auto exitFrame = symbol().labelFrame("exit"); exitFrame && *exitFrame != 2 && *exitFrame != 20)
        addFrameScript(*exitFrame, show);
    for (int frame : {19, 48, 72, 88, 110, 132, 146}) addFrameScript(frame, [this] { stop(); });
}

const std::array<std::string_view, SkillMenu2::BUTTON_COUNT>& SkillMenu2::gameTypes() {
    // The order is the button numbering: entry 0 belongs to "skillMenuBut1". SkillMenu indexes
    // this table too, so reordering it changes both menus.
    static const std::array<std::string_view, BUTTON_COUNT> types = {
        GameType::TRACING, GameType::PICK_ACCENT, GameType::PICK_OBJECT, GameType::SENTENCE, GameType::COLORING};
    return types;
}

std::optional<int> SkillMenu2::buttonIndexOfName(std::string_view name) {
    // "skillMenuBut" alone has 12 characters and is refused here, which also keeps the index below
    // within the name.
    if (name.size() <= NAME_DIGIT_INDEX) return std::nullopt;
    const char digit = name[NAME_DIGIT_INDEX];
    // Only this one character counts: "skillMenuBut3" gives 3, while "arrowButtonMC" has 'C' here
    // and gives nothing.
    if (digit < '1' || digit > char('0' + BUTTON_COUNT)) return std::nullopt;
    return digit - '0';
}

void SkillMenu2::setUp() {
    // The scaling below multiplies the current scale, so a second run would enlarge the menu
    // again. It would also restart the entrance and overwrite a state set by jumpToBottom.
    if (m_setUp) return;
    m_setUp = true;
    for (int i = 0; i < BUTTON_COUNT; ++i) m_buts[i] = childByName("skillMenuBut" + std::to_string(i + 1));
    rt::Clip* arrow = childByName("arrowButtonMC");
    if (arrow) {
        arrow->addEventListener(rt::PointerEvent::CLICK, this, &SkillMenu2::onButtonPressed);
        arrow->setChildPointerEnabled(false);
    }
    setVisible(false);
    const double growth = 1 + (VemScreen::gameContentMCScale() - 1) / 2;
    setScaleX(scaleX() * growth);
    setScaleY(scaleY() * growth);

    if (name() == HOME_ROLE_NAME) {
        m_menuState = SKILL_MENU_STATE_HIDDEN;
        gotoAndPlay("enter");
    } else if (name() == EXIT_ROLE_NAME) {
        setPointerEnabled(false);
        setChildPointerEnabled(false);
        m_menuState = SKILL_MENU_STATE_EXIT;
        gotoAndPlay("exit");
    } else {
        gotoAndPlay("hiddenToCenter");
        m_menuState = SKILL_MENU_STATE_CENTERED;
        // The arrow got its listener above for the folded role; here the five buttons take the
        // presses instead.
        if (arrow) arrow->setPointerEnabled(false);
        for (auto& but : m_buts) {
            if (rt::Clip* b = but.get()) {
                b->addEventListener(rt::PointerEvent::CLICK, this, &SkillMenu2::onButtonPressed);
                b->setChildPointerEnabled(false);
            }
        }
    }
}

void SkillMenu2::onButtonPressed(rt::PointerEvent& event) {
    // Checked before the name is read, because in this state the press comes from the arrow, which
    // has no button number.
    if (m_menuState == SKILL_MENU_STATE_HIDDEN) {
        MainMC::showSkillMenu();
        return;
    }
    rt::Clip* pressed = event.currentClip();
    if (!pressed) return;
    const std::optional<int> index = buttonIndexOfName(pressed->name());
    if (!index) {
        rt::trace("No skill menu index in button name: " + pressed->name());
        return;
    }
    const std::string_view type = gameTypes()[std::size_t(*index - 1)];
    // Only the first choice moves the row and opens the letter menu. Once the state is bottom,
    // further presses skip this block and only switch the type.
    if (m_menuState == SKILL_MENU_STATE_CENTERED) {
        gotoAndPlay("centerToBottom");
        m_menuState = SKILL_MENU_STATE_BOTTOM;
        MainMC::showLetterMenuForSkills();
    }
    MainMC::switchLetterMenuGameTypeForSkillMode(type);
    bounce(*pressed);
}

void SkillMenu2::bounce(rt::Clip& button) {
    rt::Tweener& tweens = rt::stage().tweens();
    // The children are scaled rather than the button, so the button's own scale is untouched. They
    // shrink to 0.75 in 0.05 s and are back at 1 after 0.401 s.
    for (int i = 0; i < button.numChildren(); ++i) {
        rt::Clip* child = button.childAt(i);
        tweens.to(*child, {.scaleX = BOUNCE_SCALE, .scaleY = BOUNCE_SCALE}, {.time = BOUNCE_IN_TIME});
        tweens.to(*child, {.scaleX = 1, .scaleY = 1}, {.time = BOUNCE_OUT_TIME, .delay = BOUNCE_OUT_DELAY});
    }
}

void SkillMenu2::resetMenu() {
    // In the hidden and exit states, and before setUp has given any state, neither branch applies
    // and nothing plays.
    if (m_menuState == SKILL_MENU_STATE_CENTERED)
        gotoAndPlay("centerToHidden");
    else if (m_menuState == SKILL_MENU_STATE_BOTTOM)
        gotoAndPlay("bottomToHidden");
}

void SkillMenu2::jumpToBottom() {
    // Called before this menu's first frame ran, the set-up comes first, so its play and hide
    // do not undo the bottom state afterwards.
    setUp();
    m_menuState = SKILL_MENU_STATE_BOTTOM;
    gotoAndStop("menuOnBottom");
    setVisible(true);
}

} // namespace game
