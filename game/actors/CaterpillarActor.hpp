#pragma once

#include "game/actors/ActorBase.hpp"

namespace game {

/// The caterpillar, letter 28: the shrimp's cues and its rowing stretch to 712.
class CaterpillarActor : public ActorBase {
public:
    explicit CaterpillarActor(const rt::ClipInit& init);
};

} // namespace game
