#pragma once

#include "game/classes/ActivityEngine.hpp"

namespace game {

/// The pick-object engine: the exit request stops the voice and plays the level's "exit" stretch.
class PickObjectGameMC : public ActivityEngine {
public:
    explicit PickObjectGameMC(const rt::ClipInit& init) : ActivityEngine(init) {}
    void goToExitFrame(rt::Event& e) override;
};

} // namespace game
