/*
 * Switches itself off on frame 1, yet already listens, so enabling the pointer is enough to make
 * it work.
 */
#include "game/buttons/ColoringEmailButton.hpp"

#include "game/classes/ColoringGame.hpp"
#include "game/classes/SoundFX.hpp"

namespace game {

ColoringEmailButton::ColoringEmailButton(const rt::ClipInit& init) : VemTouchButton(init) {
    addFrameScript(1, [this] {
        setPointerEnabled(false);
        setChildPointerEnabled(false);
        setAlpha(0.2);
        addEventListener(rt::PointerEvent::DOWN, this, &ColoringEmailButton::onMouseDown);
    });
}

void ColoringEmailButton::onMouseDown(rt::PointerEvent&) {
    SoundFX::pop5();
    // Under a parent that is not a ColoringGame, the press only pops.
    if (auto* game = dynamic_cast<ColoringGame*>(parent())) game->onSendEmailButtonPressed();
}

} // namespace game
