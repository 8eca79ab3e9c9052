/*
 * Gives EyeBase this eye's frame numbers and the event signal.
 */
#include "game/actors/Tembor_Eye_L.hpp"

namespace game {

Tembor_Eye_L::Tembor_Eye_L(const rt::ClipInit& init) : EyeBase(init, LOOP_END, LAST_FRAME, {123, 137, 151, 165}, Signal::Event) {}

} // namespace game
