/*
 * Places the stops from the labels: labels on 20 and 40 give stops on 1, 19, 39 and the last
 * frame.
 */
#include "game/buttons/MenuPageBackground.hpp"

namespace game {

MenuPageBackground::MenuPageBackground(const rt::ClipInit& init) : Clip(init) {
    auto stopHere = [this] { stop(); };
    addFrameScript(1, stopHere);
    for (const rt::FrameLabel& label : labels())
        if (label.frame > 1) addFrameScript(label.frame - 1, stopHere);
    addFrameScript(totalFrames(), stopHere);
}

} // namespace game
