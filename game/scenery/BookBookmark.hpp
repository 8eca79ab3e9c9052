#pragma once

#include "game/scenery/RandomStartClip.hpp"

namespace game {

/// A bookmark that flutters from a random frame 1..150; frame 206 goes back to frame 2, so it
/// draws its start once per appearance.
class BookBookmark : public RandomStartClip {
public:
    explicit BookBookmark(const rt::ClipInit& init);
};

} // namespace game
