#pragma once

#include "rt/Clip.hpp"

#include <vector>

namespace game {

/// Falling snow: at frame 1, 20 flakes over the stage; each frame every flake drifts sideways and
/// falls by FLAKE_SPEED times its scale, and one that passes the stage's bottom comes back at the
/// top. Leaving the stage stops the fall; the flakes stay.
class Background7_Snow : public rt::Clip {
public:
    static constexpr int FLAKE_COUNT = 20;
    static constexpr double FLAKE_SPEED = 3;

    explicit Background7_Snow(const rt::ClipInit& init);

    const std::vector<rt::Weak<rt::Clip>>& flakes() const { return m_flakes; }

private:
    void start();
    void onEnterFrame(rt::Event& event);
    void onRemovedFromStage(rt::Event& event);

    std::vector<rt::Weak<rt::Clip>> m_flakes;
};

} // namespace game
