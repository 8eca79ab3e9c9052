/*
 * Checks the screen shape at frame 1 and hides the sign where it doesn't fit; a missing sign is
 * ignored.
 */
#include "game/scenery/Background12_Store.hpp"

#include "game/classes/VemScreen.hpp"

namespace game {

Background12_Store::Background12_Store(const rt::ClipInit& init) : Clip(init) {
    addFrameScript(1, [this] {
        rt::Clip* sign = childByName("signArtMC");
        if (sign && !VemScreen::hasAspectRatio4x3()) sign->setVisible(false);
    });
}

} // namespace game
