#include "game/classes/CompletedLetterMC.hpp"

#include "game/classes/GameLogic.hpp"

#include <algorithm>

namespace game {

CompletedLetterMC::CompletedLetterMC(const rt::ClipInit& init) : Clip(init) {
    addFrameScript(1, [this] {
        const int letter = std::clamp(GameLogic::lettersCompleted(), 1, totalFrames());
        if (letter == currentFrame()) stop();
        else gotoAndStop(letter);
    });
}

} // namespace game
