#pragma once

#include "rt/Clip.hpp"

namespace game {

/// A leaf that falls from a letter-7 tree. On its frame 1 it picks one of its three looks (frames
/// 2 to 4), a place above the tree, an angle and a size, waits a moment and falls straight down to
/// TARGET_Y in 1.2 s, turning once clockwise, and rests there.
class FallingLeaf : public rt::Clip {
public:
    static constexpr double START_Y = -820;
    static constexpr double TARGET_Y = 120;
    static constexpr double FALL_SECONDS = 1.2;

    explicit FallingLeaf(const rt::ClipInit& init);

    double targetY() const { return m_targetY; }
    double targetR() const { return m_targetR; }
    /// Seconds before the fall starts.
    double delay() const { return m_delay; }

private:
    void startFalling();

    double m_targetY = 0;
    double m_targetR = 0;
    double m_delay = 0;
};

} // namespace game
