/*
 * Runs a repeating timer whose ticks each create a puff, hand it to a tween and draw the next
 * delay. The tween's completion callback takes the puff out of the list and off the clip. The list
 * holds weak references, because the puffs themselves are children of this clip.
 */
#include "game/scenery/Background6_SmokeMC.hpp"

#include "rt/Random.hpp"
#include "rt/Runtime.hpp"

#include <algorithm>

namespace game {

Background6_SmokeMC::Background6_SmokeMC(const rt::ClipInit& init) : Clip(init) {
    addFrameScript(1, [this] { start(); });
}

Background6_SmokeMC::~Background6_SmokeMC() = default;

// Entries whose clip is already gone are skipped, so the result holds no null pointers.
std::vector<rt::Clip*> Background6_SmokeMC::puffs() const {
    std::vector<rt::Clip*> out;
    for (const auto& p : m_puffs)
        if (rt::Clip* c = p.get()) out.push_back(c);
    return out;
}

void Background6_SmokeMC::start() {
    if (m_timer) return;  // the smoke starts once
    m_timer = std::make_unique<rt::Timer>(FIRST_DELAY_MS, 0);
    m_timer->addEventListener(rt::Timer::TIMER, this, &Background6_SmokeMC::onTimer);
    m_timer->start();
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &Background6_SmokeMC::onRemovedFromStage);
}

void Background6_SmokeMC::onTimer(rt::Event&) {
    if (auto made = rt::library().create("SmokeArtMC")) {
        const double scale = rt::random().real(0.5, 1.0);
        made->setScaleX(scale);
        made->setScaleY(scale);
        rt::Clip* puff = addChild(std::move(made));
        m_puffs.emplace_back(puff);
        rt::TweenOptions drift;
        drift.time = rt::random().real(7, 8);
        drift.ease = "linear";
        // The callback runs seconds later, when either clip may be gone, so it holds both weakly.
        drift.onComplete = [self = rt::Weak<Background6_SmokeMC>(this), which = rt::Weak<rt::Clip>(puff)] {
            if (auto* me = self.get()) me->onPuffDone(which.get());
        };
        const double toX = rt::random().real(-250, -100);
        // The end scale is at least 1 and the start scale at most 1, so a puff never shrinks.
        const double toScale = rt::random().real(1, 7);
        rt::stage().tweens().to(*puff, {.x = toX, .y = -400, .scaleX = toScale, .scaleY = toScale}, std::move(drift));
    }
    // Stands outside the creation check, so a tick that made no puff still draws a new delay.
    m_timer->setDelay(rt::random().real(300, 1100));
}

void Background6_SmokeMC::onPuffDone(rt::Clip* puff) {
    // Expired entries are dropped in the same pass, so a null puff still tidies the list.
    m_puffs.erase(std::remove_if(m_puffs.begin(), m_puffs.end(),
                                 [puff](const rt::Weak<rt::Clip>& p) { return !p || p.get() == puff; }),
                  m_puffs.end());
    // The puff may have been moved or removed already, so only a present child is taken off.
    if (puff && puff->parent() == this) removeChild(puff);
}

void Background6_SmokeMC::onRemovedFromStage(rt::Event&) {
    if (m_timer) m_timer->stop();
    // Only this clip's puffs stop where they are; every other clip's tweens run on.
    for (rt::Clip* puff : puffs()) rt::stage().tweens().removeTweens(*puff);
}

} // namespace game
