#pragma once

#include "game/classes/GameBase.hpp"

namespace game {

/// The lesson engine: on the exit request the lesson plays its "gotoExit" stretch, the voice going on.
class IntroMC : public GameBase {
public:
    explicit IntroMC(const rt::ClipInit& init);
    /// The exit request of the Next button.
    void goToExitFrame(rt::Event& e);

private:
    void onEngineAddedToStage(rt::Event& e);
    void onEngineRemovedFromStage(rt::Event& e);
};

} // namespace game
