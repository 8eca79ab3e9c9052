#pragma once

#include "rt/Clip.hpp"

namespace game {

/// The content holder of an activity stretch: its timeline holds the level of letter L on frame
/// L + 10. Each time it joins the stage it stops on the current letter's frame and scales itself
/// by the content scale about the stage's centre, so the level is centred on the screen; it keeps
/// that frame when it leaves.
class GameRootMC : public rt::Clip {
public:
    static constexpr int LETTER_FRAME_OFFSET = 10;

    explicit GameRootMC(const rt::ClipInit& init);
    /// Back to frame 1, stopped (no level shown). No flow calls it.
    void reset();

private:
    void onAddedToStage(rt::Event& event);
};

} // namespace game
