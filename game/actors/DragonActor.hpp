#pragma once

#include "game/actors/ActorBase.hpp"

namespace game {

/// The dragon, letter 3: its entrance with a whoosh, four stretches and an idle loop to 1251.
class DragonActor : public ActorBase {
public:
    explicit DragonActor(const rt::ClipInit& init);
};

} // namespace game
