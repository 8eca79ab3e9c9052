#pragma once

#include "game/vem/VemTouchButton.hpp"

namespace game {

/// The coloring game's send button: faded (alpha 0.2) and deaf from its first frame until the game's
/// first stroke turns it on. A press pops, then asks the coloring game parent to send the painting.
class ColoringEmailButton : public VemTouchButton {
public:
    explicit ColoringEmailButton(const rt::ClipInit& init);

    void onMouseDown(rt::PointerEvent& event);
};

} // namespace game
