/*
 * Frame 1 sets a small, faint, turned starting state, draws the end values and gives them to one
 * tween. The end values stay in members, where the getters read them.
 */
#include "game/levels/tracing/TracingPuff.hpp"

#include "rt/Random.hpp"
#include "rt/Runtime.hpp"
#include "rt/Stage.hpp"

namespace game {

TracingPuff::TracingPuff(const rt::ClipInit& init, double baseScale) : Clip(init), m_baseScale(baseScale) {
    addFrameScript(1, [this] { grow(); });
}

void TracingPuff::grow() {
    rt::Random& random = rt::random();
    setScaleX(0);
    setScaleY(0);
    setAlpha(0.5);
    setRotation(random.real(0, 360));
    // Opacity ends between 0.9 and 1.0, and scale up to 0.2 above the base: ink at 1.3 ends
    // between 1.3 and 1.5.
    m_targetAlpha = 0.9 + random.real(0, 0.1);
    m_targetScale = m_baseScale + random.real(0, 0.2);
    // From the rotation as it reads back, which is where the tween starts.
    m_targetRotation = rotation() + random.real(0, 50) - 25;
    rt::stage().tweens().to(*this,
                            {.scaleX = m_targetScale, .scaleY = m_targetScale, .rotation = m_targetRotation,
                             .alpha = m_targetAlpha},
                            {.time = GROW_SECONDS});
    // Holds the timeline on one drawing while the tween changes the clip.
    gotoAndStop(random.integer(1, 4));
}

} // namespace game
