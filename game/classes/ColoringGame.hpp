#pragma once

#include "game/classes/GameBase.hpp"

namespace game {

/// The coloring game: on the exit request it plays its "closePaper" stretch, the voice going on.
class ColoringGame : public GameBase {
public:
    explicit ColoringGame(const rt::ClipInit& init);
    /// The exit request of the Next button.
    void goToExitFrame(rt::Event& e);
    /// The send button: the sign-up form when nobody has signed up, else the painting overlay.
    void onSendEmailButtonPressed();
    /// The canvas at the start of each stroke: the send button becomes pressable.
    void onPainted();

private:
    void onEngineAddedToStage(rt::Event& e);
    void onEngineRemovedFromStage(rt::Event& e);
};

} // namespace game
