#pragma once

#include "game/classes/GameBase.hpp"

namespace game {

/// The tracing engine: on the exit request the voice stops and the level plays its "exit" stretch.
class TracingGameMC : public GameBase {
public:
    explicit TracingGameMC(const rt::ClipInit& init);
    /// The exit request of the Next button.
    void goToExitFrame(rt::Event& e);

private:
    void onEngineAddedToStage(rt::Event& e);
    void onEngineRemovedFromStage(rt::Event& e);
};

} // namespace game
