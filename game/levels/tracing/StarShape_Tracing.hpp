#pragma once

#include "rt/Clip.hpp"

namespace game {

/// A star that flies in from a scattered place: when first shown it jumps up to 100 units each
/// way from its drawn place, unseen and turned, and after a delay under 0.75 s flies back,
/// turning upright and fading in; its own animation (frames 2 to 34) starts with the flight and
/// rests on frame 34.
class StarShape_Tracing : public rt::Clip {
public:
    static constexpr double SCATTER = 100;
    static constexpr double MAX_DELAY_SECONDS = 0.75;
    static constexpr double FLIGHT_SECONDS = 1.3;
    static constexpr double FADE_SECONDS = 0.4;
    static constexpr int LAST_FRAME = 34;

    explicit StarShape_Tracing(const rt::ClipInit& init);

    /// Plays the star's own animation from frame 2.
    void doOnComplete();

private:
    void flyIn();
};

} // namespace game
