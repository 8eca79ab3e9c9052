#pragma once

#include "game/actors/ActorBase.hpp"

namespace game {

/// The raccoon, letter 10 (the class name has one c): the wolf's cues.
class RacoonActor : public ActorBase {
public:
    explicit RacoonActor(const rt::ClipInit& init);
};

} // namespace game
