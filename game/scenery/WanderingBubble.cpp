/*
 * Takes a fresh random step on each move, from the vertical scale alone, so a bubble placed with
 * unequal scales becomes uniform at its first move.
 */
#include "game/scenery/WanderingBubble.hpp"

#include "rt/Random.hpp"

#include <algorithm>

namespace game {

void WanderingBubble::move() {
    setX(x() + rt::random().real(-0.5, 0.5));
    const double scale = std::max(0.0, scaleY() + rt::random().real(-0.05, 0.05));
    setScaleY(scale);
    setScaleX(scale);
}

} // namespace game
