/*
 * Fills the clip with stars at frame 1 and gives each a tween from invisible to its final size and
 * alpha. After that the tweens do all the work.
 */
#include "game/scenery/StarFieldBase.hpp"

#include "rt/Random.hpp"
#include "rt/Runtime.hpp"

namespace game {

StarFieldBase::StarFieldBase(const rt::ClipInit& init, std::string starSymbol, double minScale, double maxScale,
                             double alphaOffset)
    : Clip(init), m_starSymbol(std::move(starSymbol)), m_minScale(minScale), m_maxScale(maxScale),
      m_alphaOffset(alphaOffset) {
    addFrameScript(1, [this] { makeStars(); });
}

void StarFieldBase::makeStars() {
    // Measured before any star is added, so the new stars can't widen the area they are spread
    // over. An empty extent puts them all at 0, 0.
    const rt::Rect extent = bounds(this);
    const double width = extent.isEmpty() ? 0 : extent.width;
    const double height = extent.isEmpty() ? 0 : extent.height;
    // An instance named skipFade drops only the random wait; its stars still fade in over
    // FADE_SECONDS.
    const bool skipFade = name() == "skipFade";
    for (int i = 0; i < STAR_COUNT; ++i) {
        auto made = rt::library().create(m_starSymbol);
        if (!made) return;
        made->setX(rt::random().real(0, width));
        made->setY(rt::random().real(0, height));
        made->setRotation(rt::random().real(0, 90));
        made->setAlpha(0);
        made->setScaleX(0);
        made->setScaleY(0);
        rt::Clip* star = addChild(std::move(made));
        const double scale = rt::random().real(m_minScale, m_maxScale);
        rt::TweenOptions fade;
        fade.time = FADE_SECONDS;
        fade.delay = skipFade ? 0 : rt::random().real(0, MAX_WAIT_SECONDS);
        // Alpha follows scale, so smaller stars are also fainter.
        rt::stage().tweens().to(*star, {.scaleX = scale, .scaleY = scale, .alpha = scale + m_alphaOffset},
                                std::move(fade));
    }
}

} // namespace game
