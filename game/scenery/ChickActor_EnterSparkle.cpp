/*
 * Draws all the random targets first, then starts four tweens on the clip itself that together
 * form an arc.
 */
#include "game/scenery/ChickActor_EnterSparkle.hpp"

#include "rt/Random.hpp"
#include "rt/Runtime.hpp"

namespace game {

ChickActor_EnterSparkle::ChickActor_EnterSparkle(const rt::ClipInit& init) : Clip(init) {
    addFrameScript(1, [this] { fly(); });
}

void ChickActor_EnterSparkle::fly() {
    setRotation(rt::random().real(0, 90));
    // Tripling x drives sparkles away from x 0 on both sides: 40 goes to 120, -40 to -120.
    m_targetX = 3 * x();
    m_targetHiY = y() - 100 - rt::random().real(0, 400);
    m_targetLowY = LOW_Y;
    m_rotationTarget = rt::random().real(0, 800);
    m_yTime = 0.3 + rt::random().real(0, 0.1);
    const double scale = 0.4 + rt::random().real(0, 0.5);
    setScaleX(scale);
    setScaleY(scale);

    auto& tweens = rt::stage().tweens();
    tweens.to(*this, {.x = m_targetX}, {.time = 0.6, .ease = "linear"});
    tweens.to(*this, {.rotation = m_rotationTarget}, {.time = 0.8, .ease = "linear"});
    tweens.to(*this, {.y = m_targetHiY}, {.time = m_yTime, .ease = "easeOutSine"});
    // The delay lets the rise end before the fall takes over y. With a rise of 0.3 s, the fall
    // runs from 0.31 s to 0.91 s.
    tweens.to(*this, {.y = m_targetLowY, .alpha = 0},
              {.time = 2 * m_yTime, .delay = m_yTime + 0.01, .ease = "easeInCubic"});
}

} // namespace game
