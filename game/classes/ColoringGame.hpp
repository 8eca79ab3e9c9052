#pragma once

#include "game/classes/ActivityEngine.hpp"

namespace game {

/// The coloring game: the exit request plays its "closePaper" stretch, the voice going on.
class ColoringGame : public ActivityEngine {
public:
    explicit ColoringGame(const rt::ClipInit& init) : ActivityEngine(init) {}
    void goToExitFrame(rt::Event& e) override;
    /// The send button: the sign-up form when nobody has signed up, else the painting overlay.
    void onSendEmailButtonPressed();
    /// The canvas at the start of each stroke: the send button becomes pressable.
    void onPainted();
};

} // namespace game
