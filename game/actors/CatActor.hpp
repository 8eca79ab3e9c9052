#pragma once

#include "game/actors/ActorBase.hpp"

namespace game {

/// The cat, letter 26: the shrimp's cues and a haircut stretch to 805.
class CatActor : public ActorBase {
public:
    explicit CatActor(const rt::ClipInit& init);
};

} // namespace game
