#pragma once

#include "game/actors/ActorBase.hpp"

namespace game {

/// The spider, letter 18.
class SpiderActor : public ActorBase {
public:
    explicit SpiderActor(const rt::ClipInit& init);
};

} // namespace game
