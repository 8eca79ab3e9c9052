#pragma once

#include "rt/Clip.hpp"

namespace game {

/// A crystal ball's glitter: from frame 1 until it leaves the stage, every frame puts each of its
/// sixteen sparkles `sparkle1`..`sparkle16` at a new place, size and alpha.
class CrystalBallSparkle : public rt::Clip {
public:
    static constexpr int SPARKLE_COUNT = 16;

    explicit CrystalBallSparkle(const rt::ClipInit& init);

private:
    void onEnterFrame(rt::Event& event);
    void onRemovedFromStage(rt::Event& event);
};

} // namespace game
