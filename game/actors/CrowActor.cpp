/*
 * Adds the crow's two stops to the Crow layout.
 */
#include "game/actors/CrowActor.hpp"

namespace game {

CrowActor::CrowActor(const rt::ClipInit& init) : ActorBase(init) {
    addAnimalTemplate(AnimalLayout::Crow);
    addStops({573, 630});
}

} // namespace game
