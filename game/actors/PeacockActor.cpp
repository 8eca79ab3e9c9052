/*
 * Sets up the peacock on its own layout, with a whoosh and then shut eyes before the first stop.
 */
#include "game/actors/PeacockActor.hpp"

namespace game {

PeacockActor::PeacockActor(const rt::ClipInit& init) : ActorBase(init) {
    addAnimalTemplate(AnimalLayout::Peacock);
    addStops({537, 617});
    addCue(483, [this] { sfxJumpWhoosh(); });
    addCue(497, [this] { closeEyes(); });
    addCue(509, [this] { openEyes(); });
}

} // namespace game
