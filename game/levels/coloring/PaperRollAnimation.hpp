#pragma once

#include "rt/Clip.hpp"

namespace game {

/// The paper roll of the coloring page: it rests rolled up on frame 2 until `open` plays its
/// unrolling, which rests open on frame 24.
class PaperRollAnimation : public rt::Clip {
public:
    static constexpr int ROLLED_FRAME = 2;
    static constexpr int OPEN_FROM_FRAME = 3;
    static constexpr int OPEN_FRAME = 24;

    explicit PaperRollAnimation(const rt::ClipInit& init);
    void open();
};

} // namespace game
