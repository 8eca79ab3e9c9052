/*
 * Keeps a chain of bubbles going: each call of makeBubble adds one bubble, starts its tweens and
 * sets the timer for the next call. A bubble leaves through onRiseComplete, which its rise tween
 * calls. The list only tracks the bubbles weakly; as children they belong to the clip.
 */
#include "game/scenery/BubbleGeneratorBase.hpp"

#include "rt/Debug.hpp"
#include "rt/Random.hpp"
#include "rt/Runtime.hpp"

#include <algorithm>

namespace game {

BubbleGeneratorBase::BubbleGeneratorBase(const rt::ClipInit& init, double minWaitMs, double maxWaitMs)
    : Clip(init), m_minWaitMs(minWaitMs), m_maxWaitMs(maxWaitMs) {
    addFrameScript(1, [this] { start(); });
}

BubbleGeneratorBase::~BubbleGeneratorBase() = default;

void BubbleGeneratorBase::start() {
    if (m_bubbleTimer) return;  // a generator starts once
    if (rt::Clip* placeholder = childByName("placeholderMC")) placeholder->setVisible(false);
    m_bubbleMCs.clear();
    // The minimum wait is only an initial value, since makeBubble draws a new delay before it
    // starts the timer.
    m_bubbleTimer = std::make_unique<rt::Timer>(m_minWaitMs, 0);
    m_bubbleTimer->addEventListener(rt::Timer::TIMER, this, &BubbleGeneratorBase::onTimer);
    // The timer must exist by now, because makeBubble sets its delay and starts it.
    makeBubble();
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &BubbleGeneratorBase::onRemovedFromStage);
}

void BubbleGeneratorBase::onTimer(rt::Event&) { makeBubble(); }

void BubbleGeneratorBase::makeBubble() {
    rt::trace("fired");
    auto made = rt::library().create("PaintTubeBubble");
    if (made) {
        // The bubble starts at size zero, before it is added, so it grows from nothing.
        made->setScaleX(0);
        made->setScaleY(0);
        rt::Clip* bubble = addChild(std::move(made));
        m_bubbleMCs.emplace_back(bubble);

        const double size = rt::random().real(0.15, 0.65);
        // Growth takes 1.5 s and the rise at least 2.5 s, so a bubble has its full size before it
        // is removed. The two tweens change different properties and can run side by side.
        rt::stage().tweens().to(*bubble, {.scaleX = size, .scaleY = size}, {.time = 1.5, .ease = "easeOutCubic"});
        rt::TweenOptions rise;
        rise.time = rt::random().real(2.5, 3.5);
        rise.ease = "linear";
        // Weak references let the callback run even if the generator or the bubble has gone by
        // then.
        rise.onComplete = [self = rt::Weak<BubbleGeneratorBase>(this), which = rt::Weak<rt::Clip>(bubble)] {
            if (auto* me = self.get()) me->onRiseComplete(which.get());
        };
        rt::stage().tweens().to(*bubble, {.y = RISE_TO_Y}, std::move(rise));
    }
    m_bubbleTimer->setDelay(rt::random().real(m_minWaitMs, m_maxWaitMs));
    rt::trace("timer? : " + m_bubbleTimer->toString());
    m_bubbleTimer->start();
}

void BubbleGeneratorBase::onRiseComplete(rt::Clip* bubble) {
    // The bubble whose rise ended goes, not the oldest one: a younger bubble that rose faster
    // would otherwise take an older one with it in mid-rise and then hang at the top.
    auto it = std::find_if(m_bubbleMCs.begin(), m_bubbleMCs.end(),
                           [bubble](const rt::Weak<rt::Clip>& b) { return b.get() == bubble; });
    // A null bubble matches the first expired entry, so that one is erased; with no match there is
    // nothing to remove.
    if (it == m_bubbleMCs.end()) return;
    m_bubbleMCs.erase(it);
    if (bubble && bubble->parent() == this) removeChild(bubble);
}

void BubbleGeneratorBase::onRemovedFromStage(rt::Event&) {
    if (m_bubbleTimer) m_bubbleTimer->stop();
}

} // namespace game
