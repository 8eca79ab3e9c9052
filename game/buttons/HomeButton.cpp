/*
 * Places the art and wires the click on frame 1, then rests there and on frames 8 and 15; a click
 * closes the menu before the pop.
 */
#include "game/buttons/HomeButton.hpp"

#include "game/classes/MainMC.hpp"
#include "game/classes/SoundFX.hpp"
#include "game/classes/VemScreen.hpp"

namespace game {

HomeButton::HomeButton(const rt::ClipInit& init) : VemTouchButton(init) {
    addFrameScript(1, [this] {
        // The art inside is moved and scaled; the button's own position and scale stay untouched.
        if (rt::Clip* art = artMC()) {
            VemScreen::translateRightMenuMC(*art);
            const double scale = VemScreen::gameContentMCScale();
            art->setScaleX(scale);
            art->setScaleY(scale);
        }
        addEventListener(rt::PointerEvent::CLICK, this, &HomeButton::onClick);
        stop();
    });
    addStopFrames({8, 15});
}

void HomeButton::onClick(rt::PointerEvent&) {
    MainMC::closeEitherMenu();
    SoundFX::pop5();
}

} // namespace game
