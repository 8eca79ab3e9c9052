#pragma once

#include "game/scenery/WanderingBubble.hpp"

namespace game {

/// The bubble that both bubble generators make; it wobbles on every frame.
class PaintTubeBubble : public WanderingBubble {
public:
    using WanderingBubble::WanderingBubble;
};

} // namespace game
