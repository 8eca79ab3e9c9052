#pragma once

#include "game/actors/ActorBase.hpp"

namespace game {

/// The girl. Her stops end each body stretch; her fall stretch and one later stretch cue her head
/// `velkaActorHead` by name, two stretches look up through the character's own operations, and
/// an idle loop repeats from "idleLoop" to frame 1804.
class VelkaActor : public ActorBase {
public:
    static constexpr std::string_view HEAD = "velkaActorHead";

    explicit VelkaActor(const rt::ClipInit& init);
};

} // namespace game
