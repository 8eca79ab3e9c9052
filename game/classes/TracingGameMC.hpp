#pragma once

#include "game/classes/ActivityEngine.hpp"

namespace game {

/// The tracing engine: the exit request stops the voice and plays the level's "exit" stretch.
class TracingGameMC : public ActivityEngine {
public:
    explicit TracingGameMC(const rt::ClipInit& init) : ActivityEngine(init) {}
    void goToExitFrame(rt::Event& e) override;
};

} // namespace game
