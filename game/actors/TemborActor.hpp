#pragma once

#include "game/actors/ActorBase.hpp"

namespace game {

/// The boy. His stops end each body stretch; his fall stretch cues his head `temborActorHead` by
/// name, an idle loop repeats from "idleLoop" to frame 1517, and his hat-on stretch hides the
/// head's `hatMC` at 1583 and shows it again at 1638.
class TemborActor : public ActorBase {
public:
    static constexpr std::string_view HEAD = "temborActorHead";

    explicit TemborActor(const rt::ClipInit& init);

private:
    void setHatAlpha(double alpha);
};

} // namespace game
