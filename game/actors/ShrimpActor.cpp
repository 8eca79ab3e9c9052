/*
 * Sets up the shrimp on the Bat layout, its eyes shut from 545 to 554, after the first stop.
 */
#include "game/actors/ShrimpActor.hpp"

namespace game {

ShrimpActor::ShrimpActor(const rt::ClipInit& init) : ActorBase(init) {
    addAnimalTemplate(AnimalLayout::Bat);
    addStops({531, 616});
    addCue(545, [this] { closeEyes(); });
    addCue(554, [this] { openEyes(); });
}

} // namespace game
