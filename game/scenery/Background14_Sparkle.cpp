/*
 * Frame 1 gives the sparkle a new size and playing position.
 */
#include "game/scenery/Background14_Sparkle.hpp"

#include "rt/Random.hpp"

namespace game {

Background14_Sparkle::Background14_Sparkle(const rt::ClipInit& init) : Clip(init) {
    addFrameScript(1, [this] { doIt(); });
}

void Background14_Sparkle::doIt() {
    // Starting the range at 2 keeps the jump from landing on frame 1 again.
    const int frame = rt::random().integer(2, 91);
    const double scale = rt::random().real(0.5, 1.0);
    setScaleX(scale);
    setScaleY(scale);
    gotoAndPlay(frame);
}

} // namespace game
