#pragma once

#include "game/scenery/FrameMotionClip.hpp"

namespace game {

/// The glow of the fire: each frame its alpha is drawn from 0.8..1.0.
class Background17_Fire_Highlights : public FrameMotionClip {
public:
    using FrameMotionClip::FrameMotionClip;

protected:
    void move() override;
};

} // namespace game
