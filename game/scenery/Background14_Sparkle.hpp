#pragma once

#include "rt/Clip.hpp"

namespace game {

/// A sparkle of letter 14's background: every pass through frame 1 it takes a random size and
/// starts at a random frame.
class Background14_Sparkle : public rt::Clip {
public:
    explicit Background14_Sparkle(const rt::ClipInit& init);

    /// Jumps to a frame 2..91 and plays, at a scale 0.5..1.0 on both axes.
    void doIt();
};

} // namespace game
