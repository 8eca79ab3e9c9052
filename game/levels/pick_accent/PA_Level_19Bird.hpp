#pragma once

#include "rt/Clip.hpp"

namespace game {

/// A bird flying over the letter-19 level: it starts at a random frame 1..MAX_START_FRAME and then
/// repeats its frames 2 to its loop frame forever.
class PA_Level_19Bird : public rt::Clip {
public:
    static constexpr int MAX_START_FRAME = 160;

    PA_Level_19Bird(const rt::ClipInit& init, int loopFrame);
};

} // namespace game
