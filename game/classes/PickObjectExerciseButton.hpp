#pragma once

#include "rt/Clip.hpp"
#include "rt/Event.hpp"

namespace game {

/// A picture button of the pick-object exercise: one frame label per object key. It is hit as a
/// whole, shrinks while pressed and comes back when the pointer is released anywhere; a button
/// that takes no pointer input ignores both. The mirrored button (picture button 2) shows every
/// scale with its horizontal part negated, so it stands upright and faces the other way.
class PickObjectExerciseButton : public rt::Clip {
public:
    static constexpr double REST_SCALE = 1;
    static constexpr double PRESSED_SCALE = 0.8;
    static constexpr double CORRECT_SCALE = 1.3;
    /// Seconds of the press, release and wrong-answer tweens.
    static constexpr double PRESS_TIME = 0.25;

    explicit PickObjectExerciseButton(const rt::ClipInit& init);

    bool reverseHorizontally() const { return m_reverseHorizontally; }
    void setReverseHorizontally(bool on) { m_reverseHorizontally = on; }

    /// The horizontal scale that shows `scale` on this button (negated when mirrored).
    double scaleXFor(double scale) const { return m_reverseHorizontally ? -scale : scale; }
    /// Sets both axes at once to show `scale`.
    void showScale(double scale);
    /// Tweens both axes to show `scale`.
    void tweenScale(double scale, double seconds, std::string_view ease);

    /// Grows to 1.3 in 0.7 s, then 1 s after the start shrinks to nothing in 0.35 s.
    void isCorrect();
    /// Back to the rest scale in 0.25 s.
    void isWrong();
    /// Scale and alpha to 0 in 0.3 s.
    void hideMe();

private:
    void onAddedToStage(rt::Event& event);
    void onPointerDown(rt::PointerEvent& event);
    void onStagePointerUp(rt::PointerEvent& event);

    bool m_reverseHorizontally = false;
};

} // namespace game
