#pragma once

#include "game/vem/VemTouchButton.hpp"

namespace game {

/// Leaves the activity altogether (GameLogic::exitGameEarly) on a click, then pops.
class BackButton : public VemTouchButton {
public:
    explicit BackButton(const rt::ClipInit& init);

    void onClick(rt::PointerEvent& event);
};

} // namespace game
