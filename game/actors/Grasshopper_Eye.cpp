/*
 * Gives EyeBase this eye's frame numbers and the direct-call signal.
 */
#include "game/actors/Grasshopper_Eye.hpp"

namespace game {

Grasshopper_Eye::Grasshopper_Eye(const rt::ClipInit& init) : EyeBase(init, LOOP_END, LAST_FRAME, {93, 109, 123, 137, 151}, Signal::DirectCall) {}

} // namespace game
