#pragma once

#include "rt/Clip.hpp"

namespace game {

/// A frosting dot: when first shown it stops on one of its six looks, turns a little, pops from
/// nothing to full size (whatever size it was drawn at) and plays "bubble".
class TracingCakeFrostingDotBlue : public rt::Clip {
public:
    static constexpr int LOOKS = 6;
    static constexpr double POP_SECONDS = 0.15;
    /// The turn is drawn from [-TURN, TURN) degrees.
    static constexpr double TURN = 2.5;

    explicit TracingCakeFrostingDotBlue(const rt::ClipInit& init);

private:
    void popIn();
};

} // namespace game
