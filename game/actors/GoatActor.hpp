#pragma once

#include "game/actors/ActorBase.hpp"

namespace game {

/// The goat, letter 7: its entrance whooshes.
class GoatActor : public ActorBase {
public:
    explicit GoatActor(const rt::ClipInit& init);
};

} // namespace game
