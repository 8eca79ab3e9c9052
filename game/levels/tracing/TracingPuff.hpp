#pragma once

#include "rt/Clip.hpp"

namespace game {

/// A puff of smoke (behind the letter-19 planes) or ink (letter 21): when first shown it starts
/// from nothing at half opacity, turned at random, and over 3 s grows to about its drawn size,
/// turns by at most 25 degrees and becomes nearly opaque; it rests on one of its four drawings.
class TracingPuff : public rt::Clip {
public:
    static constexpr double SMOKE_SCALE = 0.9;  // VelkaTracingPlaneAnimation19_Smoke
    static constexpr double INK_SCALE = 1.3;    // VelkaTracingPlaneAnimation21_Ink
    static constexpr double GROW_SECONDS = 3;

    TracingPuff(const rt::ClipInit& init, double baseScale);

    double targetAlpha() const { return m_targetAlpha; }
    double targetScale() const { return m_targetScale; }
    double targetRotation() const { return m_targetRotation; }

private:
    void grow();

    double m_baseScale;
    double m_targetAlpha = 0, m_targetScale = 0, m_targetRotation = 0;
};

} // namespace game
