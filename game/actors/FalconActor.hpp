#pragma once

#include "game/actors/ActorBase.hpp"

namespace game {

/// The falcon, letter 13: its entrance whooshes.
class FalconActor : public ActorBase {
public:
    explicit FalconActor(const rt::ClipInit& init);
};

} // namespace game
