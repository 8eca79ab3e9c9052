#pragma once

#include "rt/Clip.hpp"

namespace game {

/// A drawn clip that changes itself on every frame entered, from its first frame until it leaves
/// the stage; it does not start again by itself.
class FrameMotionClip : public rt::Clip {
public:
    explicit FrameMotionClip(const rt::ClipInit& init);

protected:
    /// Called once per frame entered while the motion runs.
    virtual void move() = 0;
    /// Starts the motion (the clip's frame 1 does so).
    void startMotion();
    void stopMotion();

private:
    void onEnterFrame(rt::Event& event);
    void onRemovedFromStage(rt::Event& event);
};

} // namespace game
