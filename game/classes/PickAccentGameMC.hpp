#pragma once

#include "game/classes/ActivityEngine.hpp"

namespace game {

/// The pick-accent engine: the exit request stops the voice and plays the level's "exit" stretch.
class PickAccentGameMC : public ActivityEngine {
public:
    explicit PickAccentGameMC(const rt::ClipInit& init) : ActivityEngine(init) {}
    void goToExitFrame(rt::Event& e) override;
};

} // namespace game
