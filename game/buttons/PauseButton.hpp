#pragma once

#include "game/vem/VemTouchButton.hpp"

namespace game {

/// Pauses the game on every press, then pops.
class PauseButton : public VemTouchButton {
public:
    explicit PauseButton(const rt::ClipInit& init);

    void onMouseDown(rt::PointerEvent& event);
};

} // namespace game
