#pragma once

#include "rt/Clip.hpp"
#include "rt/Trackable.hpp"

namespace game {

/// The scales and times of the pulse that shows a child the right answer.
struct HintPulse {
    double restScaleX = 1, restScaleY = 1;
    double grownScaleX = 1.15, grownScaleY = 1.15;
    double growSeconds = 0.4, shrinkSeconds = 0.7;
};

/// Grows the clip to the pulse's grown scale (ease in) and shrinks it back to its rest scale (ease
/// out), over and over, for as long as the owner lives and is on the stage when a half begins.
/// Removing the clip's scale tweens ends the pulse where it stands.
void startHintPulse(rt::Clip& clip, const HintPulse& pulse, rt::Weak<rt::Clip> owner);

} // namespace game
