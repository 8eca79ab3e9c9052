#pragma once

#include "rt/Clip.hpp"

#include <string_view>

namespace game {

/// The planes of letter 19, each with a flag `flagMC`, a letter `letterMC` and a pilot. On its
/// frame 1 a plane drawn at a horizontal scale below 0.5 (a mirrored one included) hides its flag
/// and letter; the crow plane (`TGLevel19_Plane_Crow`) also hides its pilot `crowActor19`, while
/// the children's planes keep theirs. Nothing here shows them again.
class TGLevel19_Plane : public rt::Clip {
public:
    static constexpr double SMALL_SCALE = 0.5;
    static constexpr std::string_view CROW_PILOT = "crowActor19";

    /// pilotHidesWhenSmall: the crow plane's rule.
    TGLevel19_Plane(const rt::ClipInit& init, bool pilotHidesWhenSmall);

private:
    void hideDetailsWhenSmall();

    bool m_pilotHidesWhenSmall;
};

} // namespace game
