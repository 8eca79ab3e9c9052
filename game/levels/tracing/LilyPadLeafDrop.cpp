/*
 * Treats the leaf's placed pose as the goal: it saves that pose, moves the leaf away and tweens it
 * back.
 */
#include "game/levels/tracing/LilyPadLeafDrop.hpp"

#include "rt/Random.hpp"
#include "rt/Runtime.hpp"
#include "rt/Stage.hpp"

namespace game {

LilyPadLeafDrop::LilyPadLeafDrop(const rt::ClipInit& init, Kind kind) : Clip(init), m_kind(kind) {
    addFrameScript(1, [this] { drop(); });
}

// The pose must be read before the setters below overwrite it. With LEAF, a leaf placed at y = 100
// starts at 55.
void LilyPadLeafDrop::drop() {
    m_startX = x();
    m_startY = y();
    m_startR = rotation();
    m_startScale = scaleX();
    rt::Random& random = rt::random();
    setX(m_startX - random.real(10, 30));
    setY(m_startY - m_kind.rise);
    setRotation(m_startR - random.real(20, 60));
    rt::TweenTo to{.x = m_startX, .y = m_startY, .rotation = m_startR};
    // The scale goals are set only for the kind that scales; a placed scale of 0.5 starts at 2.
    if (m_kind.scales) {
        setScaleX(START_SCALE * m_startScale);
        setScaleY(START_SCALE * m_startScale);
        to.scaleX = m_startScale;
        to.scaleY = m_startScale;
    }
    rt::stage().tweens().to(*this, to, {.time = m_kind.seconds});
}

} // namespace game
