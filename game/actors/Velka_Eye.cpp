/*
 * The five listed frames lie between loop end 111 and last frame 184.
 */
#include "game/actors/Velka_Eye.hpp"

namespace game {

Velka_Eye::Velka_Eye(const rt::ClipInit& init) : EyeBase(init, LOOP_END, LAST_FRAME, {112, 128, 142, 156, 170}, Signal::DirectCall) {}

} // namespace game
