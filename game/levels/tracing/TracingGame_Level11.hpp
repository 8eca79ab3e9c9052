#pragma once

#include "game/classes/TracingExercise.hpp"

#include "rt/Trackable.hpp"

#include <array>

namespace game {

/// The flower exercise: each dot reached sends a spinning flower onto its dot. The eight flowers
/// `flower0`..`flower7` and the eight dots `but0`..`but7` are listed by name when the clip is
/// first shown.
class TracingGame_Level11 : public TracingExercise {
public:
    static constexpr int PAIRS = 8;
    static constexpr double FLIGHT_SECONDS = 0.9;
    /// The flower's end rotation is drawn from [MIN_SPIN, MAX_SPIN) degrees.
    static constexpr double MIN_SPIN = 360;
    static constexpr double MAX_SPIN = 720;

    explicit TracingGame_Level11(const rt::ClipInit& init);

    /// Flower j flies onto dot j; an index outside the lists or a missing flower or dot is a
    /// debug line.
    void moveFlower(int index);

private:
    void onFirstShown(rt::Event& event);

    std::array<rt::Weak<rt::Clip>, PAIRS> m_flowers;
    std::array<rt::Weak<rt::Clip>, PAIRS> m_dots;
    bool m_listed = false;
};

} // namespace game
