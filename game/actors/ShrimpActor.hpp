#pragma once

#include "game/actors/ActorBase.hpp"

namespace game {

/// The shrimp, letter 21.
class ShrimpActor : public ActorBase {
public:
    explicit ShrimpActor(const rt::ClipInit& init);
};

} // namespace game
