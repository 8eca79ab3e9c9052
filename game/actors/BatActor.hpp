#pragma once

#include "game/actors/ActorBase.hpp"

namespace game {

/// The bat, letter 27.
class BatActor : public ActorBase {
public:
    explicit BatActor(const rt::ClipInit& init);
};

} // namespace game
