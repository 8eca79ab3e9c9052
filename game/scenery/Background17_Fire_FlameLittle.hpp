#pragma once

#include "rt/Clip.hpp"

namespace game {

/// A flame tongue of letter 17's fire: from frame 1 it runs tween cycles of its `flameMC`, each
/// at a random x within xRange, shooting up and shrinking, the next starting when one ends. The
/// cycle stops when the clip leaves the stage.
class Background17_Fire_FlameLittle : public rt::Clip {
public:
    static constexpr double X_RANGE = 70;

    explicit Background17_Fire_FlameLittle(const rt::ClipInit& init);

    /// One cycle: a new place, size and speed, and the tween that ends in the next cycle.
    void runIt();

    double duration() const { return m_duration; }
    double cycleScale() const { return m_scale; }
    double endY() const { return m_endY; }

private:
    void onRemovedFromStage(rt::Event& event);

    double m_duration = 0;
    double m_scale = 0;
    double m_endY = 0;
    bool m_stopped = false;
};

} // namespace game
