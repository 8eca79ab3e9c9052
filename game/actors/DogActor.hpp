#pragma once

#include "game/actors/ActorBase.hpp"

namespace game {

/// The dog, letter 22: the shrimp's cues.
class DogActor : public ActorBase {
public:
    explicit DogActor(const rt::ClipInit& init);
};

} // namespace game
