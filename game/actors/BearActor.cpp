/*
 * Adds the bear's two stops and its eye cues to the Lion layout.
 */
#include "game/actors/BearActor.hpp"

#include "game/actors/HeadBase.hpp"

namespace game {

BearActor::BearActor(const rt::ClipInit& init) : ActorBase(init) {
    addAnimalTemplate(AnimalLayout::Lion);
    addStops({541, 602});
    // The child is looked for by this exact name, so renaming it means changing both cues.
    addHeadCue(482, "bearActorHead", &HeadBase::closeEyes);
    addHeadCue(493, "bearActorHead", &HeadBase::loopBlinking);
}

} // namespace game
