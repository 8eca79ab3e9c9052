#pragma once

#include "game/actors/ActorBase.hpp"

namespace game {

/// The gazelle, letter 17: the frog's cues on the peacock layout.
class GazelleActor : public ActorBase {
public:
    explicit GazelleActor(const rt::ClipInit& init);
};

} // namespace game
