#pragma once

#include "rt/Clip.hpp"

#include <array>

namespace game {

/// The flickering chandelier of the letter-3 lesson's scenery: it starts on a random frame and
/// keeps jumping between its flicker stretches at random, so the flicker has no fixed rhythm.
/// Needs at least LAST_SCRIPT_FRAME frames.
class Intro3_Background_Chandelier_Flicker : public rt::Clip {
public:
    /// The starts of the flicker stretches.
    static constexpr std::array<int, 6> TARGETS = {2, 21, 41, 61, 81, 101};
    /// The frames that draw again when the playhead enters them.
    static constexpr std::array<int, 7> DRAW_FRAMES = {2, 22, 41, 61, 81, 101, 120};
    static constexpr int LAST_SCRIPT_FRAME = 120;

    explicit Intro3_Background_Chandelier_Flicker(const rt::ClipInit& init);

    /// Plays from one of TARGETS, drawn uniformly.
    void gotoRandom();

    /// The start frame for a draw in [0, 1): 1..frameCount, each as likely.
    static int startFrameFor(double draw, int frameCount);
    /// The target for a draw in [0, 1).
    static int targetFor(double draw);

private:
    void gotoRandomStart();
};

} // namespace game
