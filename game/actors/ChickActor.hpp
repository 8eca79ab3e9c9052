#pragma once

#include "game/actors/ActorBase.hpp"

namespace game {

/// The chick, letter 14: its entrance sparkles from its first frame.
class ChickActor : public ActorBase {
public:
    explicit ChickActor(const rt::ClipInit& init);
};

} // namespace game
