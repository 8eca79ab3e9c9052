#pragma once

#include "rt/Clip.hpp"

namespace game {

/// Makes a drawn clip rest at the end of each labelled stretch: a stretch runs from a label (or
/// from frame 1) to the frame before the next labelled frame, or to the last frame, and the clip
/// stops there. So a part that a character operation sends to a label plays that stretch once and
/// holds its last pose; a part made on frame 1 holds its first stretch.
void holdAtStretchEnds(rt::Clip& clip);

} // namespace game
