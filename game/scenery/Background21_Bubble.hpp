#pragma once

#include "game/scenery/WanderingBubble.hpp"

namespace game {

/// A bubble of letter 21's background; it wobbles on every frame.
class Background21_Bubble : public WanderingBubble {
public:
    using WanderingBubble::WanderingBubble;
};

} // namespace game
