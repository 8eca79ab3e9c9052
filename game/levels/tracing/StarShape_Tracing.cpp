/*
 * Scatters the star on frame 1 and brings it home with two stage tweens, one for the flight and
 * one for the fade. The start of the flight also restarts the star's own frames.
 */
#include "game/levels/tracing/StarShape_Tracing.hpp"

#include "rt/Random.hpp"
#include "rt/Runtime.hpp"
#include "rt/Stage.hpp"

namespace game {

StarShape_Tracing::StarShape_Tracing(const rt::ClipInit& init) : Clip(init) {
    addFrameScript(1, [this] { flyIn(); });
    addFrameScript(LAST_FRAME, [this] { stop(); });
}

// Called when the flight starts, despite its name. Going to frame 1 instead would scatter the star
// again.
void StarShape_Tracing::doOnComplete() { gotoAndPlay(2); }

void StarShape_Tracing::flyIn() {
    // Read before the star is moved, as these are the flight's goal.
    const double drawnX = x(), drawnY = y();
    rt::Random& random = rt::random();
    setX(drawnX + random.real(-SCATTER, SCATTER));
    setY(drawnY + random.real(-SCATTER, SCATTER));
    // Both tweens share this delay, so fade and flight begin together.
    const double delay = random.real(0, MAX_DELAY_SECONDS);
    setAlpha(0);
    setRotation(random.real(0, 180));
    auto& tweens = rt::stage().tweens();
    // The callback holds a weak reference, so a star that is gone by then is skipped.
    tweens.to(*this, {.x = drawnX, .y = drawnY, .rotation = 0},
              {.time = FLIGHT_SECONDS, .delay = delay, .onStart = [w = rt::Weak<StarShape_Tracing>(this)] {
                   if (StarShape_Tracing* star = w.get()) star->doOnComplete();
               }});
    tweens.to(*this, {.alpha = 1}, {.time = FADE_SECONDS, .delay = delay});
}

} // namespace game
