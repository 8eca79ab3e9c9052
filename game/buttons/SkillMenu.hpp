#pragma once

#include "rt/Clip.hpp"
#include "rt/Event.hpp"

#include <array>

namespace game {

/// The older row of five type buttons "skillMenuBut1".."skillMenuBut5". The buttons wait 150
/// below their row; with at least two letters completed they rise into it one after the other
/// and a press starts skill mode for the button's type at letter 1.
class SkillMenu : public rt::Clip {
public:
    static constexpr int BUTTON_COUNT = 5;
    static constexpr double LOWERED_Y = 150;

    explicit SkillMenu(const rt::ClipInit& init);

    /// Lowers the buttons again one after the other and stops their presses.
    void animateOut();
    void onButtonPressed(rt::PointerEvent& event);

private:
    std::array<rt::Weak<rt::Clip>, BUTTON_COUNT> m_buts;
};

} // namespace game
