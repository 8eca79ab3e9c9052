#pragma once

#include "game/vem/VemTouchButton.hpp"

namespace game {

/// Closes the open menu on a click, then pops. Its art keeps to the screen's right edge and takes
/// the content scale.
class HomeButton : public VemTouchButton {
public:
    explicit HomeButton(const rt::ClipInit& init);

    void onClick(rt::PointerEvent& event);
};

} // namespace game
