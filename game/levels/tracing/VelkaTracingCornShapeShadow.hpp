#pragma once

#include "rt/Clip.hpp"

namespace game {

/// The shadow of a thrown corn piece that starts at the throw origin. It does not move itself
/// (its piece moves it) but spins a whole turn like a piece, with draws of its own: after a delay
/// from [0, 0.1) s, over 0.75 s plus a real from [0, 0.5) s.
class VelkaTracingCornShapeShadow : public rt::Clip {
public:
    explicit VelkaTracingCornShapeShadow(const rt::ClipInit& init);

    double flightTime() const { return m_time; }
    double delay() const { return m_delay; }
    double spinTarget() const { return m_spinTarget; }

private:
    void spin();

    double m_time = 0, m_delay = 0, m_spinTarget = 0;
};

/// The shadow of the pieces that start beside their place: hidden until its piece is thrown.
class VelkaTracingCornShapeShadow_V2 : public rt::Clip {
public:
    explicit VelkaTracingCornShapeShadow_V2(const rt::ClipInit& init);
};

} // namespace game
