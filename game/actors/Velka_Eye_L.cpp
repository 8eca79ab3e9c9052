/*
 * The five listed frames lie between loop end 115 and last frame 183.
 */
#include "game/actors/Velka_Eye_L.hpp"

namespace game {

Velka_Eye_L::Velka_Eye_L(const rt::ClipInit& init) : EyeBase(init, LOOP_END, LAST_FRAME, {116, 127, 141, 155, 169}, Signal::Event) {}

} // namespace game
