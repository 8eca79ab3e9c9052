#pragma once

#include "game/actors/ActorBase.hpp"

namespace game {

/// The turtle, letter 12: its entrance whooshes.
class TurtleActor : public ActorBase {
public:
    explicit TurtleActor(const rt::ClipInit& init);
};

} // namespace game
