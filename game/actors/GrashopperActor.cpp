/*
 * Sets up the grasshopper on the Lion layout; its three boings fall between the stops at 561 and
 * 648.
 */
#include "game/actors/GrashopperActor.hpp"

namespace game {

GrashopperActor::GrashopperActor(const rt::ClipInit& init) : ActorBase(init) {
    addAnimalTemplate(AnimalLayout::Lion);
    addStops({470, 496, 523, 561, 648, 705});
    for (int f : {564, 583, 604}) addCue(f, [this] { sfxJumpBoing(); });
}

} // namespace game
