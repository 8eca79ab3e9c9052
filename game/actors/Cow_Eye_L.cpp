/*
 * Gives EyeBase the frame numbers of the cow's left eye.
 */
#include "game/actors/Cow_Eye_L.hpp"

namespace game {

// Stops come every 14 frames; the next step, 112, is LAST_FRAME, which loops instead.
Cow_Eye_L::Cow_Eye_L(const rt::ClipInit& init) : EyeBase(init, LOOP_END, LAST_FRAME, {56, 70, 84, 98}, Signal::Event) {}

} // namespace game
