/*
 * Applies holdAtStretchEnds to each part once, as the part is constructed.
 */
#include "game/actors/CharacterPartMC.hpp"

#include "game/actors/StretchHolds.hpp"

namespace game {

CharacterPartMC::CharacterPartMC(const rt::ClipInit& init) : Clip(init) { holdAtStretchEnds(*this); }

} // namespace game
