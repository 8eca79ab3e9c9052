/*
 * Adds two stops to the Frog layout, a whoosh at 483, and eyes that close at 497 and open at 509.
 */
#include "game/actors/FrogActor.hpp"

namespace game {

FrogActor::FrogActor(const rt::ClipInit& init) : ActorBase(init) {
    addAnimalTemplate(AnimalLayout::Frog);
    addStops({537, 617});
    addCue(483, [this] { sfxJumpWhoosh(); });
    addCue(497, [this] { closeEyes(); });
    addCue(509, [this] { openEyes(); });
}

} // namespace game
