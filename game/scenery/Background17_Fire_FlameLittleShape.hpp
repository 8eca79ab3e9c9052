#pragma once

#include "game/scenery/FrameMotionClip.hpp"

namespace game {

/// A flickering flame shape: each frame it stands on a random one of its frames.
class Background17_Fire_FlameLittleShape : public FrameMotionClip {
public:
    using FrameMotionClip::FrameMotionClip;

protected:
    void move() override;
};

} // namespace game
