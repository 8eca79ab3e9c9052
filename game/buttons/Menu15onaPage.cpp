/*
 * Draws the letter grid and turns a tap into a start of story or skill mode. The stored mode and
 * type steer both halves: updateDisplay uses the mode to decide which cells are open and how large
 * the pages are, and onMouseClick uses both to pick what to start. A tapped cell is known by its
 * name alone.
 */
#include "game/buttons/Menu15onaPage.hpp"

#include "game/classes/GameLogic.hpp"
#include "game/classes/VemScreen.hpp"
#include "game/classes/enums/GameMode.hpp"
#include "game/classes/enums/GameType.hpp"

#include "rt/Debug.hpp"

#include <charconv>

namespace game {

Menu15onaPage::Menu15onaPage(const rt::ClipInit& init)
    : Clip(init), m_gameMode(GameMode::STORY), m_gameType(GameType::NONE) {
    // The mode starts as story here rather than in the first frame's script, so a type that the
    // main clip sets before this grid's first frame runs is not undone by it.
    addFrameScript(1, [this] { updateDisplay(); });
}

// Letters 1 to 15 are looked up on the first page and the rest on the second; a missing page or
// cell gives null, which updateDisplay skips.
rt::Clip* Menu15onaPage::cell(int letter) const {
    rt::Clip* page = childByName(letter <= CELLS_ON_FIRST_PAGE ? "menu1MC" : "menu2MC");
    return page ? page->childByName("b_" + std::to_string(letter)) : nullptr;
}

void Menu15onaPage::updateDisplay() {
    const bool story = m_gameMode == GameMode::STORY;
    // With 4 letters completed, story mode opens 1 to 5 and skill mode 1 to 4. With none
    // completed, skill mode opens nothing. MAX_LETTERS_ALLOWED caps both below.
    const int highestOpen = story ? GameLogic::lettersCompleted() + 1 : GameLogic::lettersCompleted();
    for (int letter = 1; letter <= GameLogic::MAX_LETTERS; ++letter) {
        rt::Clip* button = cell(letter);
        if (!button) continue;
        if (rt::Clip* art = button->childByName("letterMC")) art->gotoAndStop(letter);
        if (rt::Clip* colour = button->childByName("colorMC")) colour->gotoAndStop(letter);
        button->setChildPointerEnabled(false);
        // Repeated updates do not stack handlers, as a listener is kept once per object and
        // member.
        button->addEventListener(rt::PointerEvent::CLICK, this, &Menu15onaPage::onMouseClick);
        const bool locked = letter > highestOpen || letter > GameLogic::MAX_LETTERS_ALLOWED;
        button->setPointerEnabled(!locked);
        if (locked)
            button->gotoAndStop("locked");
        else
            button->gotoAndStop(1);
    }
    const double s = VemScreen::gameContentMCScale();
    // A content scale of 1.3 gives 1.3 in story mode and 1.1 in skill mode.
    const double pageScale = story ? s : 1 + (s - 1) / 3;
    for (const char* page : {"menu1MC", "menu2MC"}) {
        if (rt::Clip* p = childByName(page)) {
            p->setScaleX(pageScale);
            p->setScaleY(pageScale);
        }
    }
}

void Menu15onaPage::setSkillModeGameType(std::string_view gameTypeString) {
    m_gameMode = GameMode::SKILL;
    m_gameType = gameTypeString;
    const struct {
        const char* page;
        const char* background;
    } backgrounds[] = {{"menu1MC", "backgroundMC1"}, {"menu2MC", "backgroundMC2"}};
    for (const auto& b : backgrounds)
        if (rt::Clip* page = childByName(b.page))
            if (rt::Clip* background = page->childByName(b.background)) background->gotoAndPlay(m_gameType);
    // The locks and page scale depend on the mode, so they are worked out again after it changes.
    updateDisplay();
}

std::optional<int> Menu15onaPage::letterIndexOfCellName(std::string_view name) {
    const auto cut = name.find('_');
    if (cut == std::string_view::npos) return std::nullopt;
    std::string_view digits = name.substr(cut + 1);
    digits = digits.substr(0, digits.find('_'));
    int index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The whole piece must be digits: "b_12" and "b_12_x" give 12, while "b_12a" stops early and
    // "b_" has no number, so both give nullopt.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    if (index < 1 || index > GameLogic::MAX_LETTERS) return std::nullopt;
    return index;
}

void Menu15onaPage::onMouseClick(rt::PointerEvent& event) {
    rt::Clip* button = event.currentClip();
    if (!button) return;
    const std::optional<int> index = letterIndexOfCellName(button->name());
    if (!index) {
        rt::trace("No letter index in menu button name: " + button->name());
        return;
    }
    // The lock is not checked here; it rests on updateDisplay having disabled the pointer on
    // locked cells.
    if (m_gameMode == GameMode::SKILL)
        GameLogic::beginSkillModeWithGameAndIndex(m_gameType, *index);
    else
        GameLogic::beginStoryModeWithLetterIndex(*index);
}

} // namespace game
