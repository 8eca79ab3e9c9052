#pragma once

#include "game/actors/ActorBase.hpp"

namespace game {

/// The frog, letter 15: it jumps in with a whoosh, closing and opening its eyes.
class FrogActor : public ActorBase {
public:
    explicit FrogActor(const rt::ClipInit& init);
};

} // namespace game
