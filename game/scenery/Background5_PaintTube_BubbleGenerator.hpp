#pragma once

#include "game/scenery/BubbleGeneratorBase.hpp"

namespace game {

/// The bubble spring of letter 5's paint tube background: a bubble every 250..1000 ms.
class Background5_PaintTube_BubbleGenerator : public BubbleGeneratorBase {
public:
    explicit Background5_PaintTube_BubbleGenerator(const rt::ClipInit& init);
};

} // namespace game
