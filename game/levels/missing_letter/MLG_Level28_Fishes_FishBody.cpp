/*
 * Parks the clip on a random frame as soon as frame 1 runs, so several fish can differ.
 */
#include "game/levels/missing_letter/MLG_Level28_Fishes_FishBody.hpp"

#include "rt/Random.hpp"

namespace game {

MLG_Level28_Fishes_FishBody::MLG_Level28_Fishes_FishBody(const rt::ClipInit& init) : Clip(init) {
    addFrameScript(1, [this] { gotoAndStop(rt::random().integer(1, totalFrames())); });
}

} // namespace game
