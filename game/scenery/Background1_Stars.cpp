/*
 * Fixes the star symbol and scale range; offset 0 makes final alpha equal scale.
 */
#include "game/scenery/Background1_Stars.hpp"

namespace game {

Background1_Stars::Background1_Stars(const rt::ClipInit& init) : StarFieldBase(init, "StarShape", 0.25, 1.0, 0) {}

} // namespace game
