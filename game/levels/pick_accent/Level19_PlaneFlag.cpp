/*
 * Moves a flag to a random early frame and keeps it playing.
 */
#include "game/levels/pick_accent/Level19_PlaneFlag.hpp"

#include "rt/Random.hpp"

namespace game {

void Level19_PlaneFlag::goToRandom() { gotoAndPlay(rt::random().integer(1, MAX_START_FRAME)); }

} // namespace game
