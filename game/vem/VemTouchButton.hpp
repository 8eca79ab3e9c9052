#pragma once

#include "rt/Clip.hpp"
#include "rt/Event.hpp"

#include <initializer_list>
#include <string>

namespace game {

/// The base of every pressable button of the shell, and of drawn buttons without code of their
/// own (letter cells, page buttons, the skill arrow, the resume button). The whole button is one
/// hit target: it shrinks to scale 0.9 while pressed and grows back to 1 when the pointer is
/// released anywhere on the stage. Both scales are absolute, whatever scale the button was placed at.
class VemTouchButton : public rt::Clip {
public:
    static constexpr double PRESSED_SCALE = 0.9;
    static constexpr double RELEASED_SCALE = 1;
    /// Seconds of the press and release tweens.
    static constexpr double SCALE_TIME = 0.25;

    explicit VemTouchButton(const rt::ClipInit& init);

    /// Starts listening for presses on the button; with the frame option on (bypass off), a
    /// press and release also move the button's timeline to "down" and "up", playing from the
    /// label when playAtFrame is true, else stopping on it. The constructor calls it.
    void addFrameEvents(bool playAtFrame = true);

    /// True (the default): press and release change only the scale.
    bool bypassFrameAnimations() const { return m_bypassFrameAnimations; }
    void setBypassFrameAnimations(bool on) { m_bypassFrameAnimations = on; }

    /// The drawn children that buttons built on this base may carry; nullptr when absent.
    rt::Clip* artMC() const { return childByName("artMC"); }
    rt::Clip* colorMC() const { return childByName("colorMC"); }
    rt::Clip* letterMC() const { return childByName("letterMC"); }
    rt::Clip* lockMC() const { return childByName("lockMC"); }

    /// "down" while held, "up" after the release, "" before the first press.
    const std::string& frameLabel() const { return m_frame; }
    bool isHeld() const { return m_frame == "down"; }

protected:
    /// Registers a script that stops the timeline on each of these frames.
    void addStopFrames(std::initializer_list<int> frames);

private:
    void onPointerChange(rt::PointerEvent& event);

    bool m_bypassFrameAnimations = true;
    bool m_playAtFrame = true;
    bool m_doScaleAnimation = true;
    rt::Weak<rt::Clip> m_targetMC;
    std::string m_frame;
};

} // namespace game
