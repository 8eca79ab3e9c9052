#pragma once

#include "rt/Clip.hpp"
#include "rt/Trackable.hpp"

#include <vector>

namespace rt {
class Event;
}

namespace game {

/// The rule of tracing, base of every dot exercise clip. The clip shows a letter as a trail of
/// dots: its children whose instance names contain "but", reached in stacking order from the
/// bottom up by the pointer entering them (no press). Each dot reached in turn advances the clip
/// one frame, whose script is the art step of that dot, and plays "tink1"; the last one also
/// plays "sparkle", resumes the parent (the level waiting at its tracing stop) and raises the
/// lantern level-up. A wrong dot is ignored. Until the first dot is reached, "but0" pulses.
class TracingExercise : public rt::Clip {
public:
    static constexpr double PULSE_LEG_SECONDS = 0.5;

    explicit TracingExercise(const rt::ClipInit& init);
    ~TracingExercise() override;

    /// The dots gathered at the last stage entry, lowest first.
    std::vector<rt::Clip*> dots() const;
    /// Dots reached so far: the position in dots() of the one that must come next.
    int currentDotIndex() const { return m_currentDotIndex; }
    /// "but0" while its pulse runs, else nullptr.
    rt::Clip* firstDot() const { return m_firstDot.get(); }
    double firstDotMinScale() const { return m_firstDotMinScale; }
    double firstDotMaxScale() const { return m_firstDotMaxScale; }

    /// The pointer-over handler of every dot: only the next dot itself counts.
    void onDotMouseOver(rt::Event& event);
    /// One step: the clip advances, "tink1"; after the last dot the sparkle, resume and lantern.
    void moveToNextDot();
    /// One leg of the first dot's pulse, towards the end of its range it is farther from.
    void doFirstDotTween();
    /// Stops the pulse and gives the first dot back its scale at stage entry.
    void removeTweensFromFirstDot();

private:
    void onExerciseAddedToStage(rt::Event& event);
    void onExerciseRemovedFromStage(rt::Event& event);

    std::vector<rt::Weak<rt::Clip>> m_dots;
    int m_currentDotIndex = 0;
    rt::Weak<rt::Clip> m_firstDot;
    double m_firstDotMinScale = 1;
    double m_firstDotMaxScale = 2;
};

} // namespace game
