/*
 * Adds two stops and a jump whoosh at 481 to the Dragon layout.
 */
#include "game/actors/FalconActor.hpp"

namespace game {

FalconActor::FalconActor(const rt::ClipInit& init) : ActorBase(init) {
    addAnimalTemplate(AnimalLayout::Dragon);
    addStops({574, 636});
    addCue(481, [this] { sfxJumpWhoosh(); });
}

} // namespace game
