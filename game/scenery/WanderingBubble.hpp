#pragma once

#include "game/scenery/FrameMotionClip.hpp"

namespace game {

/// A rising bubble's wobble: each frame its x moves by -0.5..+0.5 and its vertical scale by
/// -0.05..+0.05, and the horizontal scale follows it. The scale never goes below 0, so a bubble
/// shrinks away rather than showing mirrored.
class WanderingBubble : public FrameMotionClip {
public:
    using FrameMotionClip::FrameMotionClip;

protected:
    void move() override;
};

} // namespace game
