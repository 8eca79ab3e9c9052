#pragma once

#include "rt/Clip.hpp"
#include "rt/Timer.hpp"

#include <memory>
#include <vector>

namespace game {

/// A spring of bubbles: from frame 1 it hides its `placeholderMC` and makes a PaintTubeBubble at
/// once and then after each random wait; every bubble grows and rises, and is removed when its
/// own rise ends. Leaving the stage stops the timer; the rising bubbles finish.
class BubbleGeneratorBase : public rt::Clip {
public:
    static constexpr double RISE_TO_Y = -325;

    BubbleGeneratorBase(const rt::ClipInit& init, double minWaitMs, double maxWaitMs);
    ~BubbleGeneratorBase() override;

    /// The live bubbles, oldest first.
    const std::vector<rt::Weak<rt::Clip>>& bubbleMCs() const { return m_bubbleMCs; }
    const rt::Timer* bubbleTimer() const { return m_bubbleTimer.get(); }

private:
    void start();
    void makeBubble();
    void onTimer(rt::Event& event);
    void onRiseComplete(rt::Clip* bubble);
    void onRemovedFromStage(rt::Event& event);

    double m_minWaitMs;
    double m_maxWaitMs;
    std::vector<rt::Weak<rt::Clip>> m_bubbleMCs;
    std::unique_ptr<rt::Timer> m_bubbleTimer;
};

} // namespace game
