#pragma once

#include "game/scenery/BubbleGeneratorBase.hpp"

namespace game {

/// The bubble spring of letter 21's background: a bubble every 500..1750 ms.
class Background21_BubbleGenerator : public BubbleGeneratorBase {
public:
    explicit Background21_BubbleGenerator(const rt::ClipInit& init);
};

} // namespace game
