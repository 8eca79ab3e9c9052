/*
 * Sets a random pose on frame 1, then leaves the whole fall to one stage tween.
 */
#include "game/levels/pick_accent/FallingLeaf.hpp"

#include "rt/Random.hpp"
#include "rt/Runtime.hpp"
#include "rt/Stage.hpp"

namespace game {

FallingLeaf::FallingLeaf(const rt::ClipInit& init) : Clip(init) {
    addFrameScript(1, [this] { startFalling(); });
}

void FallingLeaf::startFalling() {
    gotoAndStop(rt::random().integer(2, 4));
    setY(START_Y);
    setX(rt::random().real(-150, 150));
    setRotation(rt::random().real(0, 360));
    // One draw serves both axes, so the leaf keeps its proportions.
    const double scale = rt::random().real(0.6, 1.1);
    setScaleX(scale);
    setScaleY(scale);
    m_targetY = TARGET_Y;
    // From the angle as it reads back, so the fall turns exactly once.
    m_targetR = rotation() + 360;
    m_delay = rt::random().real(0, 0.5);
    // The tween leaves x alone, which keeps the fall vertical. With the longest delay the leaf
    // lands 1.7 s after frame 1.
    rt::stage().tweens().to(*this, {.y = m_targetY, .rotation = m_targetR},
                            {.time = FALL_SECONDS, .delay = m_delay, .ease = "linear"});
}

} // namespace game
