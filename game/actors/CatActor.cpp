/*
 * Extends the Bat layout with three stops and eyes that close at 545 and reopen at 554.
 */
#include "game/actors/CatActor.hpp"

namespace game {

CatActor::CatActor(const rt::ClipInit& init) : ActorBase(init) {
    addAnimalTemplate(AnimalLayout::Bat);
    addStops({531, 616, 805});
    addCue(545, [this] { closeEyes(); });
    addCue(554, [this] { openEyes(); });
}

} // namespace game
