#pragma once

#include "rt/Clip.hpp"

namespace game {

/// A looping drawn clip with a random phase: at its scripted frame it jumps to a frame drawn
/// uniformly from first..last (both included) and plays on. A draw of the scripted frame itself
/// only plays on, without a new draw. Optionally a frame jumps back to another frame and plays,
/// so the clip then loops without drawing again.
class RandomStartClip : public rt::Clip {
public:
    /// loopFrom above 0: that frame jumps back to loopTo and plays.
    RandomStartClip(const rt::ClipInit& init, int scriptedFrame, int first, int last, int loopFrom = 0,
                    int loopTo = 0);

protected:
    /// Draws the frame and jumps there, playing.
    void jumpToRandomFrame();
    /// At `frame` the clip jumps to `target` and plays.
    void addLoopBack(int frame, int target);

private:
    int m_first;
    int m_last;
};

} // namespace game
