/*
 * Starts hidden and turns one press into the exit request, the "hide" stretch and a pop.
 */
#include "game/buttons/NextButton.hpp"

#include "game/classes/GameLogic.hpp"
#include "game/classes/SoundFX.hpp"

namespace game {

NextButton::NextButton(const rt::ClipInit& init) : VemTouchButton(init) {
    addFrameScript(1, [this] {
        setVisible(false);
        addEventListener(rt::PointerEvent::DOWN, this, &NextButton::onMouseDown);
        stop();
    });
    addStopFrames({8, 15, 70, 83});
    // Playback from "animationLoop" repeats here until something sends it elsewhere.
    addFrameScript(58, [this] { gotoAndPlay("animationLoop"); });
}

void NextButton::onMouseDown(rt::PointerEvent&) {
    GameLogic::broadcastGoToExitToGameMC();
    gotoAndPlay("hide");
    // Without this, another press during "hide" would raise the exit request again.
    removeEventListener(rt::PointerEvent::DOWN, this, &NextButton::onMouseDown);
    SoundFX::pop5();
}

} // namespace game
