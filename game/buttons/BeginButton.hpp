#pragma once

#include "game/vem/VemTouchButton.hpp"

namespace game {

/// Opens the story menu when the pointer is lifted over it; it makes no sound of its own.
class BeginButton : public VemTouchButton {
public:
    explicit BeginButton(const rt::ClipInit& init);

    void doMouseUp(rt::PointerEvent& event);
};

} // namespace game
