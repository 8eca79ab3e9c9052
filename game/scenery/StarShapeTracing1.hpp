#pragma once

#include "game/scenery/FrameMotionClip.hpp"

namespace game {

/// A star of the first tracing level's sky: it drifts left 0.5 units a frame and comes back in at
/// the right once its x is below -20.
class StarShapeTracing1 : public FrameMotionClip {
public:
    using FrameMotionClip::FrameMotionClip;

protected:
    void move() override;
};

} // namespace game
