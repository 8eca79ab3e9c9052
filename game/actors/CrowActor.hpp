#pragma once

#include "game/actors/ActorBase.hpp"

namespace game {

/// The crow, letter 19.
class CrowActor : public ActorBase {
public:
    explicit CrowActor(const rt::ClipInit& init);
};

} // namespace game
