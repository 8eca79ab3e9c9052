#pragma once

#include "game/classes/GameBase.hpp"

namespace game {

/// What the six activity engines share: from each entry to the stage until the clip leaves it,
/// the engine hears the Next button's exit request and answers it with goToExitFrame.
class ActivityEngine : public GameBase {
public:
    /// The exit request; each engine plays its own exit stretch.
    virtual void goToExitFrame(rt::Event& e) = 0;

protected:
    explicit ActivityEngine(const rt::ClipInit& init);
    /// For engines that hear the request only once.
    void stopListeningForExit();

private:
    void onExitRequest(rt::Event& e) { goToExitFrame(e); }
    void onEngineAddedToStage(rt::Event& e);
    void onEngineRemovedFromStage(rt::Event& e);
};

} // namespace game
