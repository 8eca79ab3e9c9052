#pragma once

#include "game/buttons/TopMenu.hpp"

namespace game {

/// The right top menu: the progress lantern `lanternMC` (and the leave button). It keeps to the
/// screen's right edge.
class MainTopMenuRight : public TopMenu {
public:
    explicit MainTopMenuRight(const rt::ClipInit& init) : TopMenu(init, Edge::Right) {}
};

} // namespace game
