/*
 * Adds four stops, a whoosh at 513 and a jump from 1251 to "idleLoop" to the Dragon layout.
 */
#include "game/actors/DragonActor.hpp"

namespace game {

DragonActor::DragonActor(const rt::ClipInit& init) : ActorBase(init) {
    addAnimalTemplate(AnimalLayout::Dragon);
    addStops({558, 619, 701, 751});
    addCue(513, [this] { sfxStandWhoosh(); });
    addLoopJump(1251, "idleLoop");
}

} // namespace game
