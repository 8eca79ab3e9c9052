#pragma once

#include "rt/Clip.hpp"

namespace game {

/// The worm of letter 7's background: at frame 1 its `artMC` takes the scale 1 - 0.28 x the
/// screen's translation factor (1 on 4:3 screens and computers, 0.72 on the widest).
class Background7_WormArt : public rt::Clip {
public:
    static constexpr double SHRINK = 0.28;

    explicit Background7_WormArt(const rt::ClipInit& init);
};

} // namespace game
