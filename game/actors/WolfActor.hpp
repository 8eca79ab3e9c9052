#pragma once

#include "game/actors/ActorBase.hpp"

namespace game {

/// The wolf, letter 9: sleepy eye cues in template stretch 4 and in its entrance.
class WolfActor : public ActorBase {
public:
    explicit WolfActor(const rt::ClipInit& init);
};

} // namespace game
