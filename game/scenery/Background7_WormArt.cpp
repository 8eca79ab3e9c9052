/*
 * Scales the worm's art once frame 1 runs.
 */
#include "game/scenery/Background7_WormArt.hpp"

#include "game/classes/VemScreen.hpp"

namespace game {

Background7_WormArt::Background7_WormArt(const rt::ClipInit& init) : Clip(init) {
    addFrameScript(1, [this] {
        rt::Clip* art = childByName("artMC");
        if (!art) return;
        // Factor 1 gives 0.72 and factor 0.72 gives 0.7984, so the scale grows as the factor
        // falls.
        const double scale = 1 - SHRINK * VemScreen::translationScaleFactor();
        art->setScaleX(scale);
        art->setScaleY(scale);
    });
}

} // namespace game
