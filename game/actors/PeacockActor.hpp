#pragma once

#include "game/actors/ActorBase.hpp"

namespace game {

/// The peacock, letter 16: the frog's cues on the peacock layout.
class PeacockActor : public ActorBase {
public:
    explicit PeacockActor(const rt::ClipInit& init);
};

} // namespace game
