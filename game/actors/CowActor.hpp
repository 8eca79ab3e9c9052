#pragma once

#include "game/actors/ActorBase.hpp"

namespace game {

/// The cow, letter 2: three entrance and wave stretches, an idle loop to 661 and one long stretch.
class CowActor : public ActorBase {
public:
    explicit CowActor(const rt::ClipInit& init);
};

} // namespace game
