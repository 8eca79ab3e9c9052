#pragma once

#include "game/actors/ActorBase.hpp"

namespace game {

/// The grasshopper, letter 5 (the class name has one s): six stretches, one of them three boings.
class GrashopperActor : public ActorBase {
public:
    explicit GrashopperActor(const rt::ClipInit& init);
};

} // namespace game
