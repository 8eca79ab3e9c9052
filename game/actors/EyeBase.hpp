#pragma once

#include "rt/Clip.hpp"

#include <initializer_list>

namespace game {

/// The timeline of an eye clip with code: a blink loop from "blinkLoop" to its loop-end frame,
/// where the eye stops and signals its head, then one-shot stretches that the eye labels start,
/// each ending on a stop, except the one that ends on the last frame, which goes back to
/// "blinkLoop" and plays.
class EyeBase : public rt::Clip {
public:
    /// How an eye tells its head that the loop ended.
    enum class Signal {
        /// Dispatches "onBlinkLoopEnded" on the eye itself; the head hears it from its eyeLeft.
        Event,
        /// Calls onBlinkLoopEnded on the parent head; a parent that is no head hears nothing.
        DirectCall,
    };

    /// Frames count from 1: the loop ends at loopEnd, each stop frame stops the eye, lastFrame
    /// jumps back to "blinkLoop" and plays.
    EyeBase(const rt::ClipInit& init, int loopEnd, int lastFrame, std::initializer_list<int> stops, Signal signal);

    int loopEnd() const { return m_loopEnd; }

private:
    void endLoop();

    int m_loopEnd;
    Signal m_signal;
};

} // namespace game
