/*
 * Sets up the stork on the Bat layout, its eyes shut from 545 to 554, after the first stop.
 */
#include "game/actors/StorkActor.hpp"

namespace game {

StorkActor::StorkActor(const rt::ClipInit& init) : ActorBase(init) {
    addAnimalTemplate(AnimalLayout::Bat);
    addStops({531, 616});
    addCue(545, [this] { closeEyes(); });
    addCue(554, [this] { openEyes(); });
}

} // namespace game
