#pragma once

#include "game/actors/ActorBase.hpp"

namespace game {

/// The giraffe, letter 11.
class GiraffeActor : public ActorBase {
public:
    explicit GiraffeActor(const rt::ClipInit& init);
};

} // namespace game
