/*
 * Turns presses into a two-state cycle. One handler serves both the press on the button and the
 * release on the stage, and each event swaps which of the two is listened for, so a second press
 * is not heard while the button is held. The new state then drives a scale tween and, when the
 * bypass is off, a jump of the target's timeline to the matching label.
 */
#include "game/vem/VemTouchButton.hpp"

#include "rt/Runtime.hpp"

namespace game {

VemTouchButton::VemTouchButton(const rt::ClipInit& init) : Clip(init) {
    setChildPointerEnabled(false);
    m_targetMC = this;
    addFrameEvents();
}

void VemTouchButton::addFrameEvents(bool playAtFrame) {
    m_playAtFrame = playAtFrame;
    addEventListener(rt::PointerEvent::DOWN, this, &VemTouchButton::onPointerChange);
}

void VemTouchButton::addStopFrames(std::initializer_list<int> frames) {
    for (int frame : frames) addFrameScript(frame, [this] { stop(); });
}

void VemTouchButton::onPointerChange(rt::PointerEvent& event) {
    if (!isPointerEnabled()) return;
    rt::Stage& stage = rt::stage();
    double scale = RELEASED_SCALE;
    if (event.type() == rt::PointerEvent::DOWN) {
        // Held: the release is awaited on the whole stage, so lifting the finger anywhere ends it.
        removeEventListener(rt::PointerEvent::DOWN, this, &VemTouchButton::onPointerChange);
        stage.clip().addEventListener(rt::PointerEvent::UP, this, &VemTouchButton::onPointerChange);
        // The label is recorded even when frame animations are bypassed, so isHeld() also works
        // for a button whose timeline never moves.
        m_frame = "down";
        scale = PRESSED_SCALE;
    } else {
        addEventListener(rt::PointerEvent::DOWN, this, &VemTouchButton::onPointerChange);
        stage.clip().removeEventListener(rt::PointerEvent::UP, this, &VemTouchButton::onPointerChange);
        m_frame = "up";
    }
    if (m_doScaleAnimation) stage.tweens().to(*this, {.scaleX = scale, .scaleY = scale}, {.time = SCALE_TIME});
    if (!m_bypassFrameAnimations) {
        if (rt::Clip* target = m_targetMC.get()) {
            if (m_playAtFrame)
                target->gotoAndPlay(m_frame);
            else
                target->gotoAndStop(m_frame);
        }
    }
}

} // namespace game
