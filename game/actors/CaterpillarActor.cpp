/*
 * Uses the cat's layout and eye cues; only the last stop differs, 712 instead of 805.
 */
#include "game/actors/CaterpillarActor.hpp"

namespace game {

CaterpillarActor::CaterpillarActor(const rt::ClipInit& init) : ActorBase(init) {
    addAnimalTemplate(AnimalLayout::Bat);
    addStops({531, 616, 712});
    addCue(545, [this] { closeEyes(); });
    addCue(554, [this] { openEyes(); });
}

} // namespace game
