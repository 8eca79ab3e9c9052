/*
 * Arms itself on frame 1, loops its animation until pressed, then requests the replay and plays
 * itself out.
 */
#include "game/buttons/ReplayButton.hpp"

#include "game/classes/GameLogic.hpp"
#include "game/classes/SoundFX.hpp"

#include "rt/Debug.hpp"

namespace game {

ReplayButton::ReplayButton(const rt::ClipInit& init) : VemTouchButton(init) {
    addFrameScript(1, [this] {
        addEventListener(rt::PointerEvent::DOWN, this, &ReplayButton::onMouseDown);
        stop();
    });
    addStopFrames({8, 15, 70, 83});
    addFrameScript(58, [this] { gotoAndPlay("animationLoop"); });
}

void ReplayButton::onMouseDown(rt::PointerEvent&) {
    rt::trace("refresh touched.");
    GameLogic::replayGame();
    gotoAndPlay("hide");
    // Without this, a second press during "hide" would request another replay and restart the
    // animation.
    removeEventListener(rt::PointerEvent::DOWN, this, &ReplayButton::onMouseDown);
    SoundFX::pop5();
}

} // namespace game
