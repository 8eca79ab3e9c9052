#pragma once

#include "game/vem/VemTouchButton.hpp"

namespace game {

/// Opens the story menu, after its pop, when the pointer is lifted over it. Its art takes the
/// content scale on its first frame.
class BeginButtonwithOutline : public VemTouchButton {
public:
    explicit BeginButtonwithOutline(const rt::ClipInit& init);

    void doMouseUp(rt::PointerEvent& event);
};

} // namespace game
