/*
 * Wires the click on frame 1 and rests on frames 1, 8 and 15; the click requests the exit before
 * the sound.
 */
#include "game/buttons/BackButton.hpp"

#include "game/classes/GameLogic.hpp"
#include "game/classes/SoundFX.hpp"

namespace game {

BackButton::BackButton(const rt::ClipInit& init) : VemTouchButton(init) {
    addFrameScript(1, [this] {
        addEventListener(rt::PointerEvent::CLICK, this, &BackButton::onClick);
        stop();
    });
    addStopFrames({8, 15});
}

void BackButton::onClick(rt::PointerEvent&) {
    GameLogic::exitGameEarly();
    SoundFX::pop5();
}

} // namespace game
