#pragma once

#include "game/scenery/RandomStartClip.hpp"

namespace game {

/// A twinkling star that starts each pass through frame 1 at a random frame 1..150.
class StarShapeArt : public RandomStartClip {
public:
    explicit StarShapeArt(const rt::ClipInit& init);
};

} // namespace game
