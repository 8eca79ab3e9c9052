#pragma once

#include "rt/Clip.hpp"
#include "rt/Event.hpp"

#include <string_view>

namespace game {

/// The letter menu: the grid `menuMC` on two pages with the page buttons `nextBut` (to page 2,
/// on the left) and `prevBut` (back to page 1, on the right). The instance "skillLettersMenuMC"
/// is the skill role: it starts hidden and slides in and out; any other instance is the story
/// menu and shows from the start.
class MenuScrollview : public rt::Clip {
public:
    static constexpr int FIRST_PAGE = 1;
    static constexpr int LAST_PAGE = 2;
    /// Stage units of the skill role's slides, and their times in seconds.
    static constexpr double SLIDE_DISTANCE = 800;
    static constexpr double SHOW_DELAY = 0.2, SHOW_TIME = 0.6;
    static constexpr double HIDE_DELAY = 0.3, HIDE_TIME = 0.5;

    explicit MenuScrollview(const rt::ClipInit& init);

    /// Passes the type on to the grid (which switches to skill mode for it).
    void setSkillModeGameType(std::string_view gameType);
    /// Only while hidden: shows the menu 800 above where it stands and slides it back down.
    void showForSkillMode();
    /// Shows the menu where it stands.
    void showQuickForSkillMode();
    /// Only while shown: slides it 800 down, where it stays shown.
    void hideForSkillMode();

    void onButtonPressed(rt::PointerEvent& event);
    /// Plays the page turn "_<page>-<page +/- 1>" and moves the page by one.
    void moveScrollView(bool directionIsUp);
    /// Shows the page buttons, hiding the one that would leave the pages.
    void updateDisplay();

    int currentPage() const { return m_currentPage; }

private:
    void setUp();
    bool isShown() const;

    int m_currentPage = FIRST_PAGE;
    bool m_setUp = false;
    bool m_shownByCall = false;
};

} // namespace game
