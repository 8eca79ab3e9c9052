#pragma once

#include "game/actors/ActorBase.hpp"

namespace game {

/// The lion, letter 1: a one-frame pose at 470, an idle stretch that ends holding "idleLoop", and a floating loop with its jet wings.
class LionActor : public ActorBase {
public:
    explicit LionActor(const rt::ClipInit& init);
};

} // namespace game
