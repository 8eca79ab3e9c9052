/*
 * Lays the bat's two stops over the Bat layout and shuts its eyes from 545 to 554.
 */
#include "game/actors/BatActor.hpp"

namespace game {

BatActor::BatActor(const rt::ClipInit& init) : ActorBase(init) {
    addAnimalTemplate(AnimalLayout::Bat);
    addStops({538, 616});
    addCue(545, [this] { closeEyes(); });
    addCue(554, [this] { openEyes(); });
}

} // namespace game
