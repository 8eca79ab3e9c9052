#pragma once

#include "game/actors/ActorBase.hpp"

namespace game {

/// The pigeon, letter 6.
class PigeonActor : public ActorBase {
public:
    explicit PigeonActor(const rt::ClipInit& init);
};

} // namespace game
