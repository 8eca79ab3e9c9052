#pragma once

#include "game/scenery/RandomStartClip.hpp"

namespace game {

/// A plum's face, from a random frame 1..50 on every pass through frame 1.
class Background28_Plum_Face : public RandomStartClip {
public:
    explicit Background28_Plum_Face(const rt::ClipInit& init);
};

} // namespace game
