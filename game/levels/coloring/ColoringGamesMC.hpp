#pragma once

#include "game/classes/ColoringGame.hpp"

namespace game {

/// The coloring timeline: the paper rolls open while the protagonists and the animal look up at
/// it, the swatches rise in, the Next button is shown and the clip waits at its painting stop;
/// the exit request plays the closing stretch from "closePaper", which lights the lantern and
/// reaches "exit" before its last stop.
class ColoringGamesMC : public ColoringGame {
public:
    static constexpr int PAINTING_STOP = 151;
    static constexpr int LAST_STOP = 252;

    explicit ColoringGamesMC(const rt::ClipInit& init);
};

} // namespace game
