#pragma once

#include "game/classes/ActivityEngine.hpp"

namespace game {

/// The missing-letter engine: the exit request stops the voice and plays the level's "exit" stretch.
class MissingLetterGameMC : public ActivityEngine {
public:
    explicit MissingLetterGameMC(const rt::ClipInit& init) : ActivityEngine(init) {}
    void goToExitFrame(rt::Event& e) override;
};

} // namespace game
