/*
 * Scales the optional art and wires the release on frame 1, then rests there and on frames 8 and
 * 15.
 */
#include "game/buttons/BeginButtonwithOutline.hpp"

#include "game/classes/MainMC.hpp"
#include "game/classes/SoundFX.hpp"
#include "game/classes/VemScreen.hpp"

namespace game {

BeginButtonwithOutline::BeginButtonwithOutline(const rt::ClipInit& init) : VemTouchButton(init) {
    addFrameScript(1, [this] {
        if (rt::Clip* art = artMC()) {
            // The scale is set outright, not multiplied in, so running frame 1 again does not
            // compound it.
            const double scale = VemScreen::gameContentMCScale();
            art->setScaleX(scale);
            art->setScaleY(scale);
        }
        addEventListener(rt::PointerEvent::UP, this, &BeginButtonwithOutline::doMouseUp);
        stop();
    });
    addStopFrames({8, 15});
}

void BeginButtonwithOutline::doMouseUp(rt::PointerEvent&) {
    SoundFX::pop5();
    MainMC::showStoryMenu();
}

} // namespace game
