/*
 * Turns the letter menu's pages along its timeline and slides the skill menu with tweens on y. The
 * current page picks the label to play and the page button to hide. Two flags settle the order
 * between the first frame and outside calls: one keeps the setup to a single run, the other
 * records that a show was already asked for.
 */
#include "game/buttons/MenuScrollview.hpp"

#include "game/buttons/Menu15onaPage.hpp"
#include "game/classes/SoundFX.hpp"
#include "game/classes/VemScreen.hpp"

#include "rt/Runtime.hpp"

#include <string>

namespace game {

namespace {
constexpr std::string_view SKILL_ROLE_NAME = "skillLettersMenuMC";
constexpr std::string_view SLIDE_EASE = "easeInOutQuart";
} // namespace

MenuScrollview::MenuScrollview(const rt::ClipInit& init) : Clip(init) {
    addFrameScript(1, [this] {
        stop();
        setUp();
    });
    addFrameScript(10, [this] { stop(); });
    addFrameScript(20, [this] { stop(); });
}

void MenuScrollview::setUp() {
    // Once per instance: the page buttons move by the gutter on every call.
    if (m_setUp) return;
    // Set before the work, and never cleared, so returning to frame 1 leaves the page and buttons
    // alone.
    m_setUp = true;
    m_currentPage = FIRST_PAGE;
    if (rt::Clip* next = childByName("nextBut")) {
        VemScreen::translateLeftMenuMC(*next);
        next->addEventListener(rt::PointerEvent::CLICK, this, &MenuScrollview::onButtonPressed);
    }
    if (rt::Clip* prev = childByName("prevBut")) {
        VemScreen::translateRightMenuMC(*prev);
        prev->addEventListener(rt::PointerEvent::CLICK, this, &MenuScrollview::onButtonPressed);
    }
    updateDisplay();
    // A show that the main clip asked for before this first frame ran stands.
    if (name() == SKILL_ROLE_NAME && !m_shownByCall) setVisible(false);
}

void MenuScrollview::setSkillModeGameType(std::string_view gameType) {
    if (auto* grid = childAs<Menu15onaPage>("menuMC")) grid->setSkillModeGameType(gameType);
}

// Before its first frame the skill menu still has its visible flag set; counting it as hidden lets
// showForSkillMode go ahead then.
bool MenuScrollview::isShown() const {
    // The skill role counts as hidden until its first frame hides it.
    return isVisible() && (m_setUp || name() != SKILL_ROLE_NAME || m_shownByCall);
}

void MenuScrollview::showForSkillMode() {
    if (isShown()) return;
    m_shownByCall = true;
    setVisible(true);
    // The resting place is read before the jump up, as the tween needs it as target: from y 100
    // the menu starts at -700 and returns to 100.
    const double restY = y();
    setY(restY - SLIDE_DISTANCE);
    rt::stage().tweens().to(*this, {.y = restY},
                            {.time = SHOW_TIME, .delay = SHOW_DELAY, .ease = std::string(SLIDE_EASE)});
}

// Unlike the sliding show, this has no check for being shown already and leaves y alone.
void MenuScrollview::showQuickForSkillMode() {
    m_shownByCall = true;
    setVisible(true);
}

void MenuScrollview::hideForSkillMode() {
    if (!isShown()) return;
    // The target counts from the present y, so a menu at 100 ends at 900.
    rt::stage().tweens().to(*this, {.y = y() + SLIDE_DISTANCE},
                            {.time = HIDE_TIME, .delay = HIDE_DELAY, .ease = std::string(SLIDE_EASE)});
}

void MenuScrollview::onButtonPressed(rt::PointerEvent& event) {
    rt::Clip* pressed = event.currentClip();
    if (pressed && pressed == childByName("prevBut"))
        moveScrollView(false);
    else if (pressed && pressed == childByName("nextBut"))
        moveScrollView(true);
    // Must follow the move, because it reads the new page number.
    updateDisplay();
    SoundFX::pop1();
}

// The label needs the old page, so the page changes last: from page 1 going up it plays "_1-2" and
// then stores 2. The range is not checked here; the hidden button at either end keeps the page
// within 1 and 2.
void MenuScrollview::moveScrollView(bool directionIsUp) {
    const int to = directionIsUp ? m_currentPage + 1 : m_currentPage - 1;
    gotoAndPlay("_" + std::to_string(m_currentPage) + "-" + std::to_string(to));
    m_currentPage = to;
}

void MenuScrollview::updateDisplay() {
    rt::Clip* next = childByName("nextBut");
    rt::Clip* prev = childByName("prevBut");
    if (next) next->setVisible(m_currentPage != LAST_PAGE);
    if (prev) prev->setVisible(m_currentPage != FIRST_PAGE);
}

} // namespace game
