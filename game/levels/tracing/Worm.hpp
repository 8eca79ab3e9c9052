#pragma once

#include "game/scenery/RandomStartClip.hpp"

namespace game {

/// A worm that wriggles without end from a random phase: frame 1 jumps to a frame drawn from 1
/// to 50 and plays; frame 69 goes back to frame 2.
class Worm : public RandomStartClip {
public:
    static constexpr int LOOP_END = 69;
    explicit Worm(const rt::ClipInit& init) : RandomStartClip(init, 1, 1, 50) { addLoopBack(LOOP_END, 2); }
};

} // namespace game
