/*
 * Frame 1 creates a handful of sparkles from the library, and each gets a random size, angle and
 * target. One tween moves and turns it and another fades it. The members hold the values of the
 * latest sparkle only.
 */
#include "game/levels/tracing/WandSparkleBurst.hpp"

#include "rt/Random.hpp"
#include "rt/Runtime.hpp"
#include "rt/Stage.hpp"

namespace game {

const WandSparkleBurst::Kind WandSparkleBurst::BIG{"MagicWandSparkle", 1.4, 0.6, 150};
const WandSparkleBurst::Kind WandSparkleBurst::SMALL{"MagicWandSparkleRed", 0.8, 0.4, 100};

WandSparkleBurst::WandSparkleBurst(const rt::ClipInit& init, Kind kind) : Clip(init), m_kind(std::move(kind)) {
    addFrameScript(1, [this] { burst(); });
}

void WandSparkleBurst::burst() {
    rt::Runtime* run = rt::Runtime::currentOrNull();
    if (!run) return;
    rt::Random& random = rt::random();
    for (int n = 0; n < SPARKLES; ++n) {
        rt::Clip::Ptr sparkle = run->library().create(m_kind.sparkleSymbol);
        // A symbol that can't be created ends the burst; sparkles already added stay.
        if (!sparkle) return;
        // The child list takes over ownership, so only a plain pointer is kept for the setup
        // below.
        rt::Clip* mc = addChild(std::move(sparkle));
        ++m_i;
        m_mc = mc;
        mc->setPosition(0, 0);
        mc->setAlpha(1);
        const double scale = m_kind.scale + random.real(0, m_kind.scaleSpread);
        mc->setScaleX(scale);
        mc->setScaleY(scale);
        mc->setRotation(random.real(0, 360));
        // Taking off half the spread centres the targets on the origin: BIG, with 150, reaches
        // from -75 to 75.
        m_targetX = -m_kind.spread / 2 + random.real(0, m_kind.spread);
        m_targetY = -m_kind.spread / 2 + random.real(0, m_kind.spread);
        m_targetR = mc->rotation() + TURN;
        auto& tweens = run->stage().tweens();
        tweens.to(*mc, {.x = m_targetX, .y = m_targetY, .rotation = m_targetR}, {.time = FLIGHT_SECONDS});
        // A tween of its own gives the fade its own ease: halfway through, alpha is still about
        // 0.875.
        tweens.to(*mc, {.alpha = 0}, {.time = FLIGHT_SECONDS, .ease = "easeInCubic"});
    }
}

} // namespace game
