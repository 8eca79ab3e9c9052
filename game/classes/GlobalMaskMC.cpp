/*
 * Defers the scaling from construction to the script of the clip's frame 1.
 */
#include "game/classes/GlobalMaskMC.hpp"

#include "game/classes/VemScreen.hpp"

namespace game {

GlobalMaskMC::GlobalMaskMC(const rt::ClipInit& init) : Clip(init) {
    addFrameScript(1, [this] {
        VemScreen::scaleContentAboutStageCentre(*this);
    });
}

} // namespace game
