/*
 * Ties a subclass's move() to ENTER_FRAME between startMotion and stopMotion.
 */
#include "game/scenery/FrameMotionClip.hpp"

namespace game {

FrameMotionClip::FrameMotionClip(const rt::ClipInit& init) : Clip(init) {
    addFrameScript(1, [this] { startMotion(); });
}

void FrameMotionClip::startMotion() {
    addEventListener(rt::Event::ENTER_FRAME, this, &FrameMotionClip::onEnterFrame);
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &FrameMotionClip::onRemovedFromStage);
}

// Takes off both listeners that startMotion added, so a subclass can end the motion early and
// start it again later.
void FrameMotionClip::stopMotion() {
    removeEventListener(rt::Event::ENTER_FRAME, this, &FrameMotionClip::onEnterFrame);
    removeEventListener(rt::Event::REMOVED_FROM_STAGE, this, &FrameMotionClip::onRemovedFromStage);
}

void FrameMotionClip::onEnterFrame(rt::Event&) { move(); }
void FrameMotionClip::onRemovedFromStage(rt::Event&) { stopMotion(); }

} // namespace game
