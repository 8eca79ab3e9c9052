#pragma once

#include "game/vem/VemTouchButton.hpp"

namespace game {

/// Asks the running activity to play its exit, once per instance: hidden on its first frame until
/// the main clip shows it, then one press raises the exit request, plays "hide" and pops.
class NextButton : public VemTouchButton {
public:
    explicit NextButton(const rt::ClipInit& init);

    void onMouseDown(rt::PointerEvent& event);
};

} // namespace game
