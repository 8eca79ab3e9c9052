/*
 * Sets up the pigeon on the Dragon layout, with two stops.
 */
#include "game/actors/PigeonActor.hpp"

namespace game {

PigeonActor::PigeonActor(const rt::ClipInit& init) : ActorBase(init) {
    addAnimalTemplate(AnimalLayout::Dragon);
    addStops({574, 641});
}

} // namespace game
