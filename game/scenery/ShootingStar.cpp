/*
 * Redraws angle, place and start frame whenever frame 1 runs.
 */
#include "game/scenery/ShootingStar.hpp"

#include "rt/Random.hpp"

namespace game {

ShootingStar::ShootingStar(const rt::ClipInit& init) : Clip(init) {
    addFrameScript(1, [this] { newStar(); });
}

void ShootingStar::newStar() {
    setRotation(rt::random().real(-45, 45) + 180);
    m_offsetX = rt::random().real(-MAX_OFFSET, MAX_OFFSET);
    m_offsetY = rt::random().real(-MAX_OFFSET, MAX_OFFSET);
    // Without a parent the star keeps its position but still turns and jumps.
    if (rt::Clip* p = parent()) {
        // The parent's displayed size: its extent as its own parent sees it.
        const rt::Rect shown = p->bounds(p->parent());
        const double width = shown.isEmpty() ? 0 : shown.width;
        const double height = shown.isEmpty() ? 0 : shown.height;
        // A parent shown at 800 by 600 gives the middle 400, 300, so x falls between 100 and 700.
        setPosition(width / 2 + m_offsetX, height / 2 + m_offsetY);
    }
    gotoAndPlay(rt::random().integer(1, 40));
}

} // namespace game
