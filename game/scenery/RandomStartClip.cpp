/*
 * Builds the random jump and the optional loop from frame scripts.
 */
#include "game/scenery/RandomStartClip.hpp"

#include "rt/Random.hpp"

namespace game {

RandomStartClip::RandomStartClip(const rt::ClipInit& init, int scriptedFrame, int first, int last, int loopFrom,
                                 int loopTo)
    : Clip(init), m_first(first), m_last(last) {
    addFrameScript(scriptedFrame, [this] { jumpToRandomFrame(); });
    // The default 0 means no loop-back.
    if (loopFrom > 0) addLoopBack(loopFrom, loopTo);
}

void RandomStartClip::jumpToRandomFrame() { gotoAndPlay(rt::random().integer(m_first, m_last)); }

void RandomStartClip::addLoopBack(int frame, int target) {
    // The target is captured by value, because the script runs long after this call has returned.
    addFrameScript(frame, [this, target] { gotoAndPlay(target); });
}

} // namespace game
