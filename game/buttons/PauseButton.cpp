#include "game/buttons/PauseButton.hpp"

#include "game/classes/GameLogic.hpp"
#include "game/classes/SoundFX.hpp"

namespace game {

PauseButton::PauseButton(const rt::ClipInit& init) : VemTouchButton(init) {
    addFrameScript(1, [this] {
        addEventListener(rt::PointerEvent::DOWN, this, &PauseButton::onMouseDown);
        stop();
    });
    addStopFrames({8, 15, 70, 83});
    addFrameScript(58, [this] { gotoAndPlay("animationLoop"); });
}

void PauseButton::onMouseDown(rt::PointerEvent&) {
    GameLogic::pauseGame();
    // The pop becomes the effect player's last effect: the resume then plays the pop from the
    // position stored for the effect that the pause interrupted, and that effect stays stopped.
    SoundFX::pop5();
}

} // namespace game
