#pragma once

#include "game/actors/ActorBase.hpp"

namespace game {

/// The stork, letter 23: the shrimp's cues.
class StorkActor : public ActorBase {
public:
    explicit StorkActor(const rt::ClipInit& init);
};

} // namespace game
