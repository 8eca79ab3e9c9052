#pragma once

#include "game/actors/ActorBase.hpp"

namespace game {

/// The bear, letter 8: its entrance closes and reopens the eyes of its head by name.
class BearActor : public ActorBase {
public:
    explicit BearActor(const rt::ClipInit& init);
};

} // namespace game
