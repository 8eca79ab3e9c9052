#pragma once

#include "rt/Clip.hpp"

namespace game {

/// A paint drip of letter 5's background: frames 1..35 play, then each pass through frame 35
/// waits a random while by jumping ahead.
class Background5_PaintTube_Drip : public rt::Clip {
public:
    explicit Background5_PaintTube_Drip(const rt::ClipInit& init);

    /// Jumps to a frame 36..85 and plays.
    void waitRandom();
};

} // namespace game
