#pragma once

#include "rt/Clip.hpp"

namespace game {

/// A waving flag on the letter-19 pictures; it loops its own frames.
class Level19_PlaneFlag : public rt::Clip {
public:
    static constexpr int MAX_START_FRAME = 50;

    explicit Level19_PlaneFlag(const rt::ClipInit& init) : Clip(init) {}

    /// Plays on from a random frame 1..MAX_START_FRAME, so flags side by side wave out of step.
    void goToRandom();
};

} // namespace game
