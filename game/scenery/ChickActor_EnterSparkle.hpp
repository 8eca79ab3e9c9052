#pragma once

#include "rt/Clip.hpp"

namespace game {

/// A sparkle of the chick's entrance: at frame 1 it spins, flies out sideways to three times its
/// start x, rises, then falls to y 600 as it fades out; it stays where the flight ends.
class ChickActor_EnterSparkle : public rt::Clip {
public:
    static constexpr double LOW_Y = 600;

    explicit ChickActor_EnterSparkle(const rt::ClipInit& init);

    double targetX() const { return m_targetX; }
    double targetHiY() const { return m_targetHiY; }
    double targetLowY() const { return m_targetLowY; }
    /// Degrees.
    double rotationTarget() const { return m_rotationTarget; }
    /// Seconds of the rise; the fall takes twice as long.
    double yTime() const { return m_yTime; }

private:
    void fly();

    double m_targetX = 0;
    double m_targetHiY = 0;
    double m_targetLowY = LOW_Y;
    double m_rotationTarget = 0;
    double m_yTime = 0;
};

} // namespace game
