#pragma once

#include "rt/Clip.hpp"

namespace game {

/// A flower that settles: at frame 1 its `artMC` starts 50 units up and left at a random angle
/// and size, then turns and slides into place over 0.7 s.
class Flower_Fall : public rt::Clip {
public:
    static constexpr double SETTLE_SECONDS = 0.7;

    explicit Flower_Fall(const rt::ClipInit& init);

private:
    void settle();
};

} // namespace game
