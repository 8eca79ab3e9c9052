#pragma once

#include "rt/Clip.hpp"

namespace game {

/// A fish body of level 28's scenery: on its first frame it stops on one of its drawings, drawn
/// uniformly from 1 to its frame count, and keeps it.
class MLG_Level28_Fishes_FishBody : public rt::Clip {
public:
    explicit MLG_Level28_Fishes_FishBody(const rt::ClipInit& init);
};

} // namespace game
