#pragma once

#include "game/vem/VemTouchButton.hpp"

namespace game {

/// The top menus' skip and back-one-game button, told apart by instance name (any case): a name
/// holding "skip" skips the instructions, else one holding "back" goes back a game. Every press
/// then hides the button and pops.
class SkipButton : public VemTouchButton {
public:
    explicit SkipButton(const rt::ClipInit& init);

    void onMouseDown(rt::PointerEvent& event);
};

} // namespace game
