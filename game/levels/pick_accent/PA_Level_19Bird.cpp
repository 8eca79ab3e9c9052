/*
 * One frame script scatters the start, the other closes the loop at frame 2, because frame 1 would
 * draw a new random start.
 */
#include "game/levels/pick_accent/PA_Level_19Bird.hpp"

#include "rt/Random.hpp"

namespace game {

PA_Level_19Bird::PA_Level_19Bird(const rt::ClipInit& init, int loopFrame) : Clip(init) {
    addFrameScript(1, [this] { gotoAndPlay(rt::random().integer(1, MAX_START_FRAME)); });
    addFrameScript(loopFrame, [this] { gotoAndPlay(2); });
}

} // namespace game
