#pragma once

#include "rt/Clip.hpp"

namespace game {

/// What an answer picture shows of its judgement. A right one plays its child "feedbackMC" from
/// that clip's label "correct" (a glow and a tick drawn round the picture, which ends on its own);
/// a picture without that child shows nothing. A wrong one gives the upright picture a short shake
/// about its middle, a few swings of its rotation that end upright.
void showRightAnswer(rt::Clip& picture);
void shakeForWrongAnswer(rt::Clip& picture);

} // namespace game
