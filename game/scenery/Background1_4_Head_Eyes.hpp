#pragma once

#include "game/scenery/RandomStartClip.hpp"

namespace game {

/// Blinking eyes on a background head, from a random frame 1..40 on every pass through frame 1.
class Background1_4_Head_Eyes : public RandomStartClip {
public:
    explicit Background1_4_Head_Eyes(const rt::ClipInit& init);
};

} // namespace game
