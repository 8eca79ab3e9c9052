/*
 * Chains one-way scale tweens, each of which starts its opposite on completion. Clip and owner are
 * held weakly, so the chain ends at the next half once either is gone.
 */
#include "game/classes/HintPulse.hpp"

#include "rt/Runtime.hpp"
#include "rt/Stage.hpp"

namespace game {

namespace {

void pulseHalf(rt::Weak<rt::Clip> clip, const HintPulse& pulse, rt::Weak<rt::Clip> owner, bool grow) {
    rt::Clip* target = clip.get();
    const rt::Clip* keeper = owner.get();
    if (!target || !keeper || !keeper->isOnStage()) return;
    rt::TweenOptions options{.time = grow ? pulse.growSeconds : pulse.shrinkSeconds,
                             .ease = grow ? "easeInCubic" : "easeOutCubic"};
    // The pulse is captured by value, because the caller's own may be gone when this half
    // completes.
    options.onComplete = [clip, pulse, owner, grow] { pulseHalf(clip, pulse, owner, !grow); };
    rt::stage().tweens().to(*target,
                            {.scaleX = grow ? pulse.grownScaleX : pulse.restScaleX,
                             .scaleY = grow ? pulse.grownScaleY : pulse.restScaleY},
                            std::move(options));
}

} // namespace

void startHintPulse(rt::Clip& clip, const HintPulse& pulse, rt::Weak<rt::Clip> owner) {
    pulseHalf(rt::Weak<rt::Clip>(&clip), pulse, owner, true);
}

} // namespace game
