/*
 * Adds two stops to the Crow layout and keeps the eyes shut from 501 to 510.
 */
#include "game/actors/ElephantActor.hpp"

namespace game {

ElephantActor::ElephantActor(const rt::ClipInit& init) : ActorBase(init) {
    addAnimalTemplate(AnimalLayout::Crow);
    addStops({561, 618});
    addCue(501, [this] { closeEyes(); });
    addCue(510, [this] { openEyes(); });
}

} // namespace game
