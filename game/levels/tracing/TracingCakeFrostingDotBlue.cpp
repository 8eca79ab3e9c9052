/*
 * Frame 1 runs a one-shot entrance that picks a look, tilts the dot, collapses it and leaves the
 * growth to a stage tween.
 */
#include "game/levels/tracing/TracingCakeFrostingDotBlue.hpp"

#include "game/classes/SoundFX.hpp"

#include "rt/Random.hpp"
#include "rt/Runtime.hpp"
#include "rt/Stage.hpp"

namespace game {

TracingCakeFrostingDotBlue::TracingCakeFrostingDotBlue(const rt::ClipInit& init) : Clip(init) {
    addFrameScript(1, [this] { popIn(); });
}

void TracingCakeFrostingDotBlue::popIn() {
    rt::Random& random = rt::random();
    gotoAndStop(random.integer(1, LOOKS));
    setRotation(rotation() + random.real(-TURN, TURN));
    // Both scales must be zero before the tween starts, since it grows from the values it finds.
    setScaleX(0);
    setScaleY(0);
    rt::stage().tweens().to(*this, {.scaleX = 1, .scaleY = 1}, {.time = POP_SECONDS, .ease = "easeOutExpo"});
    SoundFX::bubble();
}

} // namespace game
