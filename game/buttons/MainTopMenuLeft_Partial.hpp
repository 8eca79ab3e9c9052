#pragma once

#include "game/buttons/TopMenu.hpp"

namespace game {

/// The left top menu of an activity without a back-one-game button: `nextButtonMC`,
/// `pauseButtonMC`, `replayButtonMC` and `skipButtonMC`. It keeps to the screen's left edge.
class MainTopMenuLeft_Partial : public TopMenu {
public:
    explicit MainTopMenuLeft_Partial(const rt::ClipInit& init) : TopMenu(init, Edge::Left) {}
};

} // namespace game
