/*
 * Drives an eye by frame scripts set in the constructor, which stop it at each pose, restart its
 * blinking from the last frame and report the end of the blink loop.
 */
#include "game/actors/EyeBase.hpp"

#include "game/actors/HeadBase.hpp"

namespace game {

EyeBase::EyeBase(const rt::ClipInit& init, int loopEnd, int lastFrame, std::initializer_list<int> stops,
                 Signal signal)
    : Clip(init), m_loopEnd(loopEnd), m_signal(signal) {
    addFrameScript(loopEnd, [this] { endLoop(); });
    for (int f : stops) addFrameScript(f, [this] { stop(); });
    addFrameScript(lastFrame, [this] { gotoAndPlay(HeadBase::EYES_BLINK_LOOP); });
}

void EyeBase::endLoop() {
    // Stops before signalling: a head that answers by playing this eye again would otherwise have
    // its new stretch halted.
    stop();
    if (m_signal == Signal::Event) {
        rt::Event e(HeadBase::ON_BLINK_LOOP_ENDED);
        dispatchEvent(e);
    } else if (auto* head = dynamic_cast<HeadBase*>(parent())) {
        head->onBlinkLoopEnded();
    }
}

} // namespace game
