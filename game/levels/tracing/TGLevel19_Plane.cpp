/*
 * Compares the plane's scale when frame 1 runs and hides its small parts if it is below the limit.
 */
#include "game/levels/tracing/TGLevel19_Plane.hpp"

namespace game {

TGLevel19_Plane::TGLevel19_Plane(const rt::ClipInit& init, bool pilotHidesWhenSmall)
    : Clip(init), m_pilotHidesWhenSmall(pilotHidesWhenSmall) {
    addFrameScript(1, [this] { hideDetailsWhenSmall(); });
}

void TGLevel19_Plane::hideDetailsWhenSmall() {
    // A scale of exactly 0.5 keeps everything visible.
    if (scaleX() >= SMALL_SCALE) return;
    // A plane without one of these children is simply left without it.
    for (std::string_view part : {std::string_view("flagMC"), std::string_view("letterMC")})
        if (rt::Clip* c = childByName(part)) c->setVisible(false);
    if (m_pilotHidesWhenSmall)
        if (rt::Clip* pilot = childByName(CROW_PILOT)) pilot->setVisible(false);
}

} // namespace game
