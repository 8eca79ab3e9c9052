/*
 * Gives EyeBase this eye's frame numbers and the direct-call signal.
 */
#include "game/actors/Tembor_Eye.hpp"

namespace game {

Tembor_Eye::Tembor_Eye(const rt::ClipInit& init) : EyeBase(init, LOOP_END, LAST_FRAME, {112, 128, 141, 155, 169}, Signal::DirectCall) {}

} // namespace game
