/*
 * Sets up the snake on the Dragon layout; its entrance shuts the head's eyes at 486, restarts the
 * blink loop at 512 and turns the head at 517.
 */
#include "game/actors/SnakeActor.hpp"

#include "game/actors/HeadBase.hpp"

namespace game {

SnakeActor::SnakeActor(const rt::ClipInit& init) : ActorBase(init) {
    addAnimalTemplate(AnimalLayout::Dragon);
    addStops({547, 608});
    addCue(481, [this] { sfxStandWhoosh(); });
    addHeadCue(486, "snakeActorHead", &HeadBase::closeEyes);
    addHeadCue(512, "snakeActorHead", &HeadBase::loopBlinking);
    addHeadCue(517, "snakeActorHead", &HeadBase::turnLeft);
    addLoopJump(1099, "idleLoop");
}

} // namespace game
