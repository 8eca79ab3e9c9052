#pragma once

#include "rt/Clip.hpp"
#include "rt/Event.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The row of five activity-type buttons "skillMenuBut1".."skillMenuBut5" and the arrow
/// `arrowButtonMC`. The instance name gives the role: "firstSkillMenuMC" is the folded menu of
/// the home screen (only the arrow, which opens the skill menu), "skillMenuExitMC" only plays
/// its "exit" and takes no presses, and any other name is the skill menu itself, entering centred.
class SkillMenu2 : public rt::Clip {
public:
    static constexpr std::string_view SKILL_MENU_STATE_HIDDEN = "skillMenuStateHidden";
    static constexpr std::string_view SKILL_MENU_STATE_CENTERED = "skillMenuStateCentered";
    static constexpr std::string_view SKILL_MENU_STATE_BOTTOM = "skillMenuStateBottom";
    static constexpr std::string_view SKILL_MENU_STATE_EXIT = "skillMenuStateExit";
    static constexpr int BUTTON_COUNT = 5;
    /// Position of the button number in "skillMenuBut<n>".
    static constexpr std::size_t NAME_DIGIT_INDEX = 12;

    explicit SkillMenu2(const rt::ClipInit& init);

    void onButtonPressed(rt::PointerEvent& event);
    /// Plays the menu out of the screen from where it stands; the state stays.
    void resetMenu();
    /// Puts the menu straight into its bottom state, shown, whatever ran before.
    void jumpToBottom();

    const std::string& menuState() const { return m_menuState; }
    /// The game types of the buttons 1..5.
    static const std::array<std::string_view, BUTTON_COUNT>& gameTypes();
    /// The button number of a name "skillMenuBut<n>": its 13th character, 1..5; nullopt otherwise.
    static std::optional<int> buttonIndexOfName(std::string_view name);

private:
    void setUp();
    void bounce(rt::Clip& button);

    std::array<rt::Weak<rt::Clip>, BUTTON_COUNT> m_buts;
    std::string m_menuState;
    bool m_setUp = false;
};

} // namespace game
