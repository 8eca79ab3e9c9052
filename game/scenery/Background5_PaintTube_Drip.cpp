/*
 * Frame 35 skips ahead by 1 to 50 frames, so the jump never lands on the scripted frame itself.
 */
#include "game/scenery/Background5_PaintTube_Drip.hpp"

#include "rt/Random.hpp"

namespace game {

Background5_PaintTube_Drip::Background5_PaintTube_Drip(const rt::ClipInit& init) : Clip(init) {
    addFrameScript(35, [this] { waitRandom(); });
}

void Background5_PaintTube_Drip::waitRandom() { gotoAndPlay(rt::random().integer(36, 85)); }

} // namespace game
