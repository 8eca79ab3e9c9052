#pragma once

#include "game/classes/TracingExercise.hpp"

#include "rt/Trackable.hpp"

#include <array>

namespace game {

/// The worm exercise: each dot reached sends a worm wriggling onto its dot. The eight dots
/// `but0`..`but7` and the eight worms `w0`..`w7` are listed by name when the clip is first shown.
class TracingGame_Level8 : public TracingExercise {
public:
    static constexpr int PAIRS = 8;
    static constexpr double FLIGHT_SECONDS = 0.7;
    /// The worm ends at its dot's rotation minus this.
    static constexpr double ROTATION_OFFSET = 270;

    explicit TracingGame_Level8(const rt::ClipInit& init);

    /// The worm named by the fourth character of dot j's name flies onto dot j. An index outside
    /// the lists, a missing dot or worm, or a name without that digit is a debug line.
    void moveWormAtIndex(int index);

private:
    void onFirstShown(rt::Event& event);

    std::array<rt::Weak<rt::Clip>, PAIRS> m_dots;
    std::array<rt::Weak<rt::Clip>, PAIRS> m_worms;
    bool m_listed = false;
};

} // namespace game
