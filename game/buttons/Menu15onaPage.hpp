#pragma once

#include "rt/Clip.hpp"
#include "rt/Event.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The letter grid: page `menu1MC` holds the cells "b_1".."b_15" and `backgroundMC1`, page
/// `menu2MC` the cells "b_16".."b_28" and `backgroundMC2`. In story mode letters up to one past
/// the letters completed are open and a tap starts story mode there; in skill mode exactly the
/// completed letters are open and a tap starts skill mode for the stored type.
class Menu15onaPage : public rt::Clip {
public:
    static constexpr int CELLS_ON_FIRST_PAGE = 15;

    explicit Menu15onaPage(const rt::ClipInit& init);

    /// Sets every cell's letter, colour, lock and tap handler, and the pages' scale (the content
    /// scale in story mode, a third of its growth in skill mode).
    void updateDisplay();
    /// Skill mode for the type from now on: both page backgrounds play the type's stretch.
    void setSkillModeGameType(std::string_view gameTypeString);
    void onMouseClick(rt::PointerEvent& event);

    const std::string& gameMode() const { return m_gameMode; }
    const std::string& gameType() const { return m_gameType; }

    /// The letter index of a cell name "b_<index>": the second "_"-separated piece, a number
    /// from 1 to 28; nullopt for anything else.
    static std::optional<int> letterIndexOfCellName(std::string_view name);

private:
    rt::Clip* cell(int letter) const;

    std::string m_gameMode;
    std::string m_gameType;
};

} // namespace game
