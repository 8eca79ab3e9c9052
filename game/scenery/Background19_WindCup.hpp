#pragma once

#include "game/scenery/RandomStartClip.hpp"

namespace game {

/// A spinning wind cup: a random start 3..102, then frames 2..136 repeat without a new draw.
class Background19_WindCup : public RandomStartClip {
public:
    explicit Background19_WindCup(const rt::ClipInit& init);
};

} // namespace game
