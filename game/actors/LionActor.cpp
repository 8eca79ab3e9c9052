/*
 * Sets up the lion's stops, looks, idle stretch and floating loop; its wings, if present, go to
 * "fireOn" right after the idle stretch ends at 966.
 */
#include "game/actors/LionActor.hpp"

namespace game {

LionActor::LionActor(const rt::ClipInit& init) : ActorBase(init) {
    addAnimalTemplate(AnimalLayout::Lion);
    addStops({470, 496, 523, 567});
    addCue(470, [this] { lookCenter(); });
    addCue(524, [this] { lookCenter(); });
    addLoopJump(966, "idleLoop", false);
    addCue(967, [this] {
        if (rt::Clip* wings = floatingWingsMC()) wings->gotoAndStop("fireOn");
    });
    addLoopJump(1184, "floatingLoop");
}

} // namespace game
