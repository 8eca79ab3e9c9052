#pragma once

#include "game/classes/ActivityEngine.hpp"

namespace game {

/// The lesson engine: the exit request plays the lesson's "gotoExit" stretch, the voice going on.
class IntroMC : public ActivityEngine {
public:
    explicit IntroMC(const rt::ClipInit& init) : ActivityEngine(init) {}
    void goToExitFrame(rt::Event& e) override;
};

} // namespace game
