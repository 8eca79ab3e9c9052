/*
 * Extends the Lion layout with four stops and a jump from 661 to "idleLoop".
 */
#include "game/actors/CowActor.hpp"

namespace game {

CowActor::CowActor(const rt::ClipInit& init) : ActorBase(init) {
    addAnimalTemplate(AnimalLayout::Lion);
    addStops({506, 552, 602, 1264});
    addLoopJump(661, "idleLoop");
}

} // namespace game
