/*
 * Frame 1 turns a piece's drawn place into the end of a throw. throwPiece notes that place, moves
 * piece and shadow to the start point, draws the timings and then sets up separate tweens for x, y
 * and rotation, so each keeps its own ease. The Kind given at construction decides the start
 * point, timing, arc, shadow, click and look.
 */
#include "game/levels/tracing/TracingThrownPiece.hpp"

#include "game/classes/SoundFX.hpp"

#include "rt/Debug.hpp"
#include "rt/Random.hpp"
#include "rt/Runtime.hpp"
#include "rt/Stage.hpp"

namespace game {

const TracingThrownPiece::Kind TracingThrownPiece::CORN{true, 0.75, 0.5, 0.1, 300, false, true, false};
const TracingThrownPiece::Kind TracingThrownPiece::CORN_V2{false, 1, 0, 0, 100, true, true, false};
const TracingThrownPiece::Kind TracingThrownPiece::SEED{false, 1, 0, 0, 100, true, false, true};
const TracingThrownPiece::Kind TracingThrownPiece::SEED_V2{true, 1, 0, 0, 100, true, false, true};

TracingThrownPiece::TracingThrownPiece(const rt::ClipInit& init, const Kind& kind) : Clip(init), m_kind(kind) {
    addFrameScript(1, [this] { throwPiece(); });
}

void TracingThrownPiece::throwPiece() {
    // Must be read before setPosition below, which overwrites the drawn place.
    m_landingX = x();
    m_landingY = y();
    m_landingRotation = rotation();

    double startX = m_landingX, startY = m_landingY;
    rt::Clip* holder = parent();
    if (m_kind.fromThrowOrigin) {
        if (rt::Clip* origin = holder ? holder->childByName(THROW_ORIGIN) : nullptr) {
            startX = origin->x();
            startY = origin->y();
        } else {
            rt::trace("no throwFromMC for " + name());
        }
    } else {
        // y grows downwards, so a landing point of (50, 200) gives a start at (150, 100).
        startX += OWN_START_OFFSET;
        startY -= OWN_START_OFFSET;
    }
    setPosition(startX, startY);

    rt::Random& random = rt::random();
    m_time = m_kind.time + (m_kind.timeSpread > 0 ? random.real(0, m_kind.timeSpread) : 0);
    m_delay = m_kind.delaySpread > 0 ? random.real(0, m_kind.delaySpread) : 0;
    m_spinTarget = m_landingRotation + (random.integer(0, 1) == 0 ? 360 : -360);

    // The empty check is needed because substr(1) throws on an empty string. A name of one
    // character leaves no number, and the shadow looked up is then "s".
    m_number = name().empty() ? std::string() : name().substr(1);
    m_shadow = holder ? holder->childByName("s" + m_number) : nullptr;
    if (rt::Clip* s = m_shadow.get()) {
        s->setPosition(startX, startY);
        if (m_kind.showsShadow) s->setVisible(true);
    } else {
        rt::trace("no shadow for " + name());
    }

    auto& tweens = rt::stage().tweens();
    const double rise = RISE_SHARE * m_time;
    tweens.to(*this, {.x = m_landingX}, {.time = m_time, .delay = m_delay, .ease = "easeOutQuad"});
    // The peak is measured from the landing point, not the start. With m_time at 1 s and no delay,
    // the rise takes 0.3 s, and the fall runs from 0.31 s to 1.01 s.
    tweens.to(*this, {.y = m_landingY - m_kind.arcHeight}, {.time = rise, .delay = m_delay, .ease = "easeOutQuad"});
    tweens.to(*this, {.y = m_landingY},
              {.time = m_time - rise, .delay = m_delay + rise + FALL_GAP_SECONDS, .ease = "easeOutBounce"});
    tweens.to(*this, {.rotation = m_spinTarget}, {.time = m_time, .delay = m_delay, .ease = "easeOutBounce"});
    if (rt::Clip* s = m_shadow.get())
        tweens.to(*s, {.x = m_landingX, .y = m_landingY}, {.time = m_time, .delay = m_delay, .ease = "easeOutQuad"});

    // The wait is 600 to 850 ms from the throw, whatever m_time and m_delay were drawn.
    if (m_kind.clicksOnLanding) {
        // Without an owner: the click sounds even if the piece has gone by then.
        rt::stage().timers().callLater(CLICK_MS + random.real(0, CLICK_SPREAD_MS), [] { SoundFX::marbleDrop(); });
    }
    // The added 1 turns a draw of 1 to 4 into frames 2 to 5, leaving out frame 1.
    if (m_kind.randomLook) gotoAndStop(random.integer(1, 4) + 1);
}

} // namespace game
