#pragma once

#include "game/actors/ActorBase.hpp"

namespace game {

/// The snake, letter 4: an entrance that cues its head by name, and an idle loop to 1099.
class SnakeActor : public ActorBase {
public:
    explicit SnakeActor(const rt::ClipInit& init);
};

} // namespace game
