#pragma once

#include "rt/Clip.hpp"

namespace game {

/// A shooting star: every pass through frame 1 it takes a new angle (135..225 degrees), a new
/// place within 300 units of the middle of its parent, and a random start frame 1..40.
class ShootingStar : public rt::Clip {
public:
    static constexpr double MAX_OFFSET = 300;

    explicit ShootingStar(const rt::ClipInit& init);

    double offsetX() const { return m_offsetX; }
    double offsetY() const { return m_offsetY; }

private:
    void newStar();

    double m_offsetX = 0;
    double m_offsetY = 0;
};

} // namespace game
