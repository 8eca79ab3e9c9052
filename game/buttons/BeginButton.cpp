/*
 * Wires the pointer release on frame 1, rests there and on frames 8 and 15, and hands the release
 * to MainMC.
 */
#include "game/buttons/BeginButton.hpp"

#include "game/classes/MainMC.hpp"

namespace game {

BeginButton::BeginButton(const rt::ClipInit& init) : VemTouchButton(init) {
    addFrameScript(1, [this] {
        addEventListener(rt::PointerEvent::UP, this, &BeginButton::doMouseUp);
        stop();
    });
    addStopFrames({8, 15});
}

void BeginButton::doMouseUp(rt::PointerEvent&) { MainMC::showStoryMenu(); }

} // namespace game
