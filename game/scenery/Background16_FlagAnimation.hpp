#pragma once

#include "game/scenery/RandomStartClip.hpp"

namespace game {

/// A waving flag: a random start 1..120, then frames 2..150 repeat without a new draw.
class Background16_FlagAnimation : public RandomStartClip {
public:
    explicit Background16_FlagAnimation(const rt::ClipInit& init);
};

} // namespace game
