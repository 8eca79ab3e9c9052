/*
 * Sets up the oryx on the Crow layout, its eyes shut from 501 to 510.
 */
#include "game/actors/OryxActor.hpp"

namespace game {

OryxActor::OryxActor(const rt::ClipInit& init) : ActorBase(init) {
    addAnimalTemplate(AnimalLayout::Crow);
    addStops({561, 618});
    addCue(501, [this] { closeEyes(); });
    addCue(510, [this] { openEyes(); });
}

} // namespace game
