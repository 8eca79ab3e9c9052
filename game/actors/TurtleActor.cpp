/*
 * Sets up the turtle on the Dragon layout, with a whoosh at 481, before its first stop.
 */
#include "game/actors/TurtleActor.hpp"

namespace game {

TurtleActor::TurtleActor(const rt::ClipInit& init) : ActorBase(init) {
    addAnimalTemplate(AnimalLayout::Dragon);
    addStops({543, 604});
    addCue(481, [this] { sfxJumpWhoosh(); });
}

} // namespace game
