#pragma once

#include "game/levels/tracing/TracingPairedExercise.hpp"

namespace game {

/// The worm exercise: each dot reached sends a worm (`w0`..`w7`) wriggling onto its dot.
class TracingGame_Level8 : public TracingPairedExercise {
public:
    static constexpr double FLIGHT_SECONDS = 0.7;
    /// The worm ends at its dot's rotation minus this.
    static constexpr double ROTATION_OFFSET = 270;

    explicit TracingGame_Level8(const rt::ClipInit& init) : TracingPairedExercise(init, "w") {}

    /// The worm named by the fourth character of dot j's name flies onto dot j. An index outside
    /// the lists, a missing dot or worm, or a name without that digit is a debug line.
    void moveWormAtIndex(int index);
};

} // namespace game
