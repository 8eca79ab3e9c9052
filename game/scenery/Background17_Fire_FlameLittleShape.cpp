/*
 * Each move draws from 1 to totalFrames(), so the range follows the art.
 */
#include "game/scenery/Background17_Fire_FlameLittleShape.hpp"

#include "rt/Random.hpp"

namespace game {

void Background17_Fire_FlameLittleShape::move() { gotoAndStop(rt::random().integer(1, totalFrames())); }

} // namespace game
