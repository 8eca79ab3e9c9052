#pragma once

#include "game/actors/ActorBase.hpp"

namespace game {

/// The elephant, letter 20: its entrance closes and opens its eyes.
class ElephantActor : public ActorBase {
public:
    explicit ElephantActor(const rt::ClipInit& init);
};

} // namespace game
