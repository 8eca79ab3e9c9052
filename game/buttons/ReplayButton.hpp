#pragma once

#include "game/vem/VemTouchButton.hpp"

namespace game {

/// Starts the same activity of the same letter again, once per instance: one press writes
/// "refresh touched.", asks for the replay, plays "hide" and pops.
class ReplayButton : public VemTouchButton {
public:
    explicit ReplayButton(const rt::ClipInit& init);

    void onMouseDown(rt::PointerEvent& event);
};

} // namespace game
