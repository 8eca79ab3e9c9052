/*
 * One shadow spins by its own random draws at frame 1, while the other only hides itself;
 * TracingThrownPiece moves them and shows the hidden one if its Kind has showsShadow.
 */
#include "game/levels/tracing/VelkaTracingCornShapeShadow.hpp"

#include "rt/Random.hpp"
#include "rt/Runtime.hpp"
#include "rt/Stage.hpp"

namespace game {

VelkaTracingCornShapeShadow::VelkaTracingCornShapeShadow(const rt::ClipInit& init) : Clip(init) {
    addFrameScript(1, [this] { spin(); });
}

void VelkaTracingCornShapeShadow::spin() {
    rt::Random& random = rt::random();
    m_time = 0.75 + random.real(0, 0.5);
    m_delay = random.real(0, 0.1);
    // A full turn either way from the present angle: 30 degrees ends at 390 or -330.
    m_spinTarget = rotation() + (random.integer(0, 1) == 0 ? 360 : -360);
    rt::stage().tweens().to(*this, {.rotation = m_spinTarget}, {.time = m_time, .delay = m_delay, .ease = "easeOutBounce"});
}

VelkaTracingCornShapeShadow_V2::VelkaTracingCornShapeShadow_V2(const rt::ClipInit& init) : Clip(init) {
    addFrameScript(1, [this] { setVisible(false); });
}

} // namespace game
