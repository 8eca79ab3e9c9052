/*
 * Sets up the giraffe on its own layout, with two stops.
 */
#include "game/actors/GiraffeActor.hpp"

namespace game {

GiraffeActor::GiraffeActor(const rt::ClipInit& init) : ActorBase(init) {
    addAnimalTemplate(AnimalLayout::Giraffe);
    addStops({519, 580});
}

} // namespace game
