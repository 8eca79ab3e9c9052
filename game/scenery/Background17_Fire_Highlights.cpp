/*
 * Each move draws a fresh alpha, whatever the last one was.
 */
#include "game/scenery/Background17_Fire_Highlights.hpp"

#include "rt/Random.hpp"

namespace game {

void Background17_Fire_Highlights::move() { setAlpha(rt::random().real(0.8, 1.0)); }

} // namespace game
