/*
 * Frame 1 notes the drawn place, moves the leaf away from it and tweens it back.
 */
#include "game/levels/tracing/TracingGame_Level5_FallingLeaf.hpp"

#include "rt/Random.hpp"
#include "rt/Runtime.hpp"
#include "rt/Stage.hpp"

#include <cmath>

namespace game {

TracingGame_Level5_FallingLeaf::TracingGame_Level5_FallingLeaf(const rt::ClipInit& init) : Clip(init) {
    addFrameScript(1, [this] { drop(); });
}

void TracingGame_Level5_FallingLeaf::drop() {
    // Noted before the jump below, because these values are the tween's target. The cut is towards
    // zero, so -10.6 becomes -10.
    const double placedX = std::trunc(x());
    const double placedY = std::trunc(y());
    const double placedRotation = rotation();
    rt::Random& random = rt::random();
    setY(START_Y);
    setX(x() + random.real(-20, 20));
    // The leaf starts 160 to 200 degrees away from its drawn angle.
    setRotation(rotation() + 160 + random.real(0, 40));
    rt::stage().tweens().to(*this, {.x = placedX, .y = placedY, .rotation = placedRotation},
                            {.time = FALL_SECONDS, .ease = "linear"});
}

} // namespace game
