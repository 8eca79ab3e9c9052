#pragma once

#include "game/actors/ActorBase.hpp"

namespace game {

/// The meerkat, letter 25 (the class name is spelled Meetkat): the shrimp's cues.
class MeetkatActor : public ActorBase {
public:
    explicit MeetkatActor(const rt::ClipInit& init);
};

} // namespace game
