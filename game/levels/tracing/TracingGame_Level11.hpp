#pragma once

#include "game/levels/tracing/TracingPairedExercise.hpp"

namespace game {

/// The flower exercise: each dot reached sends a spinning flower (`flower0`..`flower7`) onto its dot.
class TracingGame_Level11 : public TracingPairedExercise {
public:
    static constexpr double FLIGHT_SECONDS = 0.9;
    /// The flower's end rotation is drawn from [MIN_SPIN, MAX_SPIN) degrees.
    static constexpr double MIN_SPIN = 360;
    static constexpr double MAX_SPIN = 720;

    explicit TracingGame_Level11(const rt::ClipInit& init) : TracingPairedExercise(init, "flower") {}

    /// Flower j flies onto dot j; an index outside the lists or a missing flower or dot is a
    /// debug line.
    void moveFlower(int index);
};

} // namespace game
