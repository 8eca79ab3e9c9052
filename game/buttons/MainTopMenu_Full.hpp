#pragma once

#include "game/buttons/TopMenu.hpp"

namespace game {

/// The left top menu with the back-one-game button: `backButtonMC`, `nextButtonMC`,
/// `pauseButtonMC`, `replayButtonMC` and `skipButtonMC`. It keeps to the screen's left edge.
class MainTopMenu_Full : public TopMenu {
public:
    explicit MainTopMenu_Full(const rt::ClipInit& init) : TopMenu(init, Edge::Left) {}
};

} // namespace game
