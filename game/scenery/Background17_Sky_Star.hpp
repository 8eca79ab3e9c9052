#pragma once

#include "game/scenery/RandomStartClip.hpp"

namespace game {

/// A night-sky star: frames 1..6 play, then frame 7 jumps to a random frame 1..190, on every pass.
class Background17_Sky_Star : public RandomStartClip {
public:
    explicit Background17_Sky_Star(const rt::ClipInit& init);
};

} // namespace game
