/*
 * Installs a per-frame listener at frame 1 that overwrites the sparkles' properties. Nothing
 * carries over from the frame before, so the glitter jumps and never drifts.
 */
#include "game/scenery/CrystalBallSparkle.hpp"

#include "rt/Random.hpp"

#include <string>

namespace game {

CrystalBallSparkle::CrystalBallSparkle(const rt::ClipInit& init) : Clip(init) {
    addFrameScript(1, [this] {
        addEventListener(rt::Event::ENTER_FRAME, this, &CrystalBallSparkle::onEnterFrame);
        addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &CrystalBallSparkle::onRemovedFromStage);
    });
}

void CrystalBallSparkle::onEnterFrame(rt::Event&) {
    for (int i = 1; i <= SPARKLE_COUNT; ++i) {
        rt::Clip* sparkle = childByName("sparkle" + std::to_string(i));
        // A missing sparkle is skipped and the others still glitter.
        if (!sparkle) continue;
        // Places are drawn from a 200 by 200 unit square centred on this clip's origin.
        sparkle->setX(rt::random().real(-100, 100));
        sparkle->setY(rt::random().real(-100, 100));
        const double scale = rt::random().real(0.5, 1.0);
        sparkle->setScaleX(scale);
        sparkle->setScaleY(scale);
        sparkle->setAlpha(rt::random().real(0.5, 1.0));
    }
}

void CrystalBallSparkle::onRemovedFromStage(rt::Event&) {
    removeEventListener(rt::Event::ENTER_FRAME, this, &CrystalBallSparkle::onEnterFrame);
}

} // namespace game
