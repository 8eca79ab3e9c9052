/*
 * Raises a row of buttons when enough letters are completed and turns a press into the start of
 * skill mode. Frame 1 finds the buttons by name and keeps weak references, which animateOut later
 * uses to lower them and unhook their presses. Button names and game types are resolved through
 * SkillMenu2, so both menus share one numbering.
 */
#include "game/buttons/SkillMenu.hpp"

#include "game/buttons/SkillMenu2.hpp"
#include "game/classes/GameLogic.hpp"
#include "game/classes/VemScreen.hpp"

#include "rt/Debug.hpp"
#include "rt/Runtime.hpp"

#include <string>

namespace game {

SkillMenu::SkillMenu(const rt::ClipInit& init) : Clip(init) {
    addFrameScript(1, [this] {
        // Takes on only half of the content scale's difference from 1: a scale of 1.5 gives a
        // growth of 1.25.
        const double growth = 1 + (VemScreen::gameContentMCScale() - 1) / 2;
        setScaleX(scaleX() * growth);
        setScaleY(scaleY() * growth);
        const bool open = GameLogic::lettersCompleted() >= 2;
        for (int i = 0; i < BUTTON_COUNT; ++i) {
            rt::Clip* button = childByName("skillMenuBut" + std::to_string(i + 1));
            m_buts[std::size_t(i)] = button;
            if (!button) continue;
            button->setY(LOWERED_Y);
            button->setChildPointerEnabled(false);
            if (!open) {
                button->setPointerEnabled(false);
                continue;
            }
            // The starts are staggered by 0.18 s, so the fifth button sets off at 0.72 s and
            // arrives at 1.06 s.
            rt::stage().tweens().to(*button, {.y = 0}, {.time = 0.34, .delay = 0.18 * i});
            button->addEventListener(rt::PointerEvent::CLICK, this, &SkillMenu::onButtonPressed);
        }
    });
}

void SkillMenu::animateOut() {
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        rt::Clip* button = m_buts[std::size_t(i)].get();
        if (!button) continue;
        rt::stage().tweens().to(*button, {.y = LOWERED_Y}, {.time = 0.45, .delay = 0.09 * i});
        button->removeEventListener(rt::PointerEvent::CLICK, this, &SkillMenu::onButtonPressed);
    }
}

void SkillMenu::onButtonPressed(rt::PointerEvent& event) {
    rt::Clip* pressed = event.currentClip();
    if (!pressed) return;
    const std::optional<int> index = SkillMenu2::buttonIndexOfName(pressed->name());
    if (!index) {
        rt::trace("No skill menu index in button name: " + pressed->name());
        return;
    }
    // Button numbers start at 1 and the table at 0, so "skillMenuBut1" takes entry 0.
    GameLogic::beginSkillModeWithGameAndIndex(SkillMenu2::gameTypes()[std::size_t(*index - 1)], 1);
}

} // namespace game
