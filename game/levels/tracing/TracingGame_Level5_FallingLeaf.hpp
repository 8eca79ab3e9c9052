#pragma once

#include "rt/Clip.hpp"

namespace game {

/// A leaf that drops from above into its drawn place when first shown: it jumps to y -450 in its
/// parent's units, a little to one side and turned, then falls back over 0.4 s. Its place is
/// noted in whole units (fractions cut), so a leaf drawn at x 10.6 lands at x 10.
class TracingGame_Level5_FallingLeaf : public rt::Clip {
public:
    static constexpr double START_Y = -450;
    static constexpr double FALL_SECONDS = 0.4;

    explicit TracingGame_Level5_FallingLeaf(const rt::ClipInit& init);

private:
    void drop();
};

} // namespace game
