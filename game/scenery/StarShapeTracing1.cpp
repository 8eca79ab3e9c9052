/*
 * Shifts the star on each move; x = -20 exactly still stays, while -20.5 jumps to the stage width
 * plus 20.
 */
#include "game/scenery/StarShapeTracing1.hpp"

#include "rt/Stage.hpp"

namespace game {

void StarShapeTracing1::move() {
    setX(x() - 0.5);
    if (x() < -20) setX(rt::Stage::WIDTH + 20);
}

} // namespace game
