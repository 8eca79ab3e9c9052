/*
 * Sets up the spider on the Peacock layout, with two stops.
 */
#include "game/actors/SpiderActor.hpp"

namespace game {

SpiderActor::SpiderActor(const rt::ClipInit& init) : ActorBase(init) {
    addAnimalTemplate(AnimalLayout::Peacock);
    addStops({545, 617});
}

} // namespace game
