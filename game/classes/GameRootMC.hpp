#pragma once

#include "rt/Clip.hpp"

namespace game {

/// The content holder of an activity stretch: its timeline holds the level of letter L on frame
/// L + 10. Each time it joins the stage it stops on the current letter's frame and scales itself
/// by the content scale; it keeps that frame when it leaves.
class GameRootMC : public rt::Clip {
public:
    static constexpr int LETTER_FRAME_OFFSET = 10;

    explicit GameRootMC(const rt::ClipInit& init);

private:
    void onAddedToStage(rt::Event& event);
};

} // namespace game
