/*
 * Stops the unrolling clip at its two rests.
 */
#include "game/levels/coloring/PaperRollAnimation.hpp"

namespace game {

PaperRollAnimation::PaperRollAnimation(const rt::ClipInit& init) : Clip(init) {
    addFrameScript(ROLLED_FRAME, [this] { stop(); });
    addFrameScript(OPEN_FRAME, [this] { stop(); });
}

// Starts past frame 2, whose script would stop it again.
void PaperRollAnimation::open() { gotoAndPlay(OPEN_FROM_FRAME); }

} // namespace game
