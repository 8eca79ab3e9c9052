#pragma once

#include "rt/Clip.hpp"

#include <cstdint>

namespace game {

/// The base of drawn cloud bands: each time the clip joins the stage its first two children
/// scroll left 0.4 units a frame, and both go back to where they started as soon as the right one
/// reaches the left one's start, so the band scrolls without end. It stops when it leaves.
class CloudLoopMC : public rt::Clip {
public:
    static constexpr double SPEED = 0.4;

    explicit CloudLoopMC(const rt::ClipInit& init);

private:
    void onAddedToStage(rt::Event& event);
    void onRemovedFromStage(rt::Event& event);
    void onEnterFrame(rt::Event& event);

    rt::Weak<rt::Clip> m_leftMC;
    rt::Weak<rt::Clip> m_rightMC;
    std::int32_t m_leftMCStartX = 0;
    std::int32_t m_rightMCStartX = 0;
};

} // namespace game
