/*
 * Sets the art's random start pose, then lets one tween carry it to the origin.
 */
#include "game/scenery/Flower_Fall.hpp"

#include "rt/Random.hpp"
#include "rt/Runtime.hpp"

namespace game {

Flower_Fall::Flower_Fall(const rt::ClipInit& init) : Clip(init) {
    addFrameScript(1, [this] { settle(); });
}

void Flower_Fall::settle() {
    rt::Clip* art = childByName("artMC");
    if (!art) return;
    art->setPosition(-50, -50);
    const double scale = 0.95 + rt::random().real(0, 0.1);
    art->setScaleX(scale);
    art->setScaleY(scale);
    art->setRotation(rt::random().real(0, 360));
    // The end angle is drawn independently of the start angle, so the flower may turn either way,
    // or hardly at all.
    const double turnTo = rt::random().real(0, 360);
    rt::stage().tweens().to(*art, {.x = 0, .y = 0, .rotation = turnTo}, {.time = SETTLE_SECONDS});
}

} // namespace game
