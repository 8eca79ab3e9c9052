#pragma once

#include "rt/Clip.hpp"

namespace game {

/// A drawn part of a character with labelled poses of its own: pupils, mouths, tails, feathers,
/// tools, wings. It holds at the end of each labelled stretch (holdAtStretchEnds), so an operation
/// that plays or stops it on a label leaves it showing that pose.
class CharacterPartMC : public rt::Clip {
public:
    explicit CharacterPartMC(const rt::ClipInit& init);
};

} // namespace game
