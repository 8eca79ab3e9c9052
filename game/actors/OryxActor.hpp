#pragma once

#include "game/actors/ActorBase.hpp"

namespace game {

/// The oryx, letter 24: the elephant's cues.
class OryxActor : public ActorBase {
public:
    explicit OryxActor(const rt::ClipInit& init);
};

} // namespace game
