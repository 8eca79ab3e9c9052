/*
 * Hangs its scaling and its stop on two frame scripts, one on frame 1, one on LAST_FRAME.
 */
#include "game/classes/IntroBackgroundMC.hpp"

#include "game/classes/VemScreen.hpp"

namespace game {

IntroBackgroundMC::IntroBackgroundMC(const rt::ClipInit& init) : Clip(init) {
    addFrameScript(1, [this] {
        VemScreen::scaleContentAboutStageCentre(*this);
    });
    addFrameScript(LAST_FRAME, [this] { stop(); });
}

} // namespace game
