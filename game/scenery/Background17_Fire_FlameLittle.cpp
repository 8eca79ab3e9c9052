/*
 * Frame 1 starts a chain of tweens on `flameMC`: runIt draws a place and speed, derives the size
 * from the place, and is called again when its tween completes. Leaving the stage sets m_stopped
 * and removes the tween, which breaks the chain.
 */
#include "game/scenery/Background17_Fire_FlameLittle.hpp"

#include "rt/Random.hpp"
#include "rt/Runtime.hpp"

#include <cmath>

namespace game {

Background17_Fire_FlameLittle::Background17_Fire_FlameLittle(const rt::ClipInit& init) : Clip(init) {
    addFrameScript(1, [this] {
        // Cleared before runIt, which would otherwise return at once on a clip shown again after
        // removal.
        m_stopped = false;
        runIt();
    });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &Background17_Fire_FlameLittle::onRemovedFromStage);
}

void Background17_Fire_FlameLittle::runIt() {
    rt::Clip* flame = childByName("flameMC");
    if (!flame || m_stopped) return;
    flame->setY(0);
    m_duration = rt::random().real(0.2, 0.35);
    setX(rt::random().real(-X_RANGE, X_RANGE));
    // Flames are larger near the middle: 2.8 at x 0, 1.8 at the edge. At x 35, s is 2.3, so the
    // flame shrinks to 0.92 and rises to y -184.
    const double s = (X_RANGE - std::abs(x())) / X_RANGE + 1.8;
    flame->setScaleX(s);
    flame->setScaleY(s);
    m_scale = 0.4 * s;
    m_endY = -200 * m_scale;
    rt::TweenOptions options;
    options.time = m_duration;
    options.ease = "linear";
    // The weak reference lets the callback do nothing if the clip has gone by then.
    options.onComplete = [self = rt::Weak<Background17_Fire_FlameLittle>(this)] {
        if (auto* me = self.get()) me->runIt();
    };
    rt::stage().tweens().to(*flame, {.y = m_endY, .scaleX = m_scale, .scaleY = m_scale}, std::move(options));
}

void Background17_Fire_FlameLittle::onRemovedFromStage(rt::Event&) {
    // Left running, the cycle would tween an unseen flame for as long as the clip is held.
    m_stopped = true;
    if (rt::Clip* flame = childByName("flameMC")) rt::stage().tweens().removeTweens(*flame);
}

} // namespace game
