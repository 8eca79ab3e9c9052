/*
 * Waits on frame 1 for a press, then lets its own instance name choose the GameLogic call.
 */
#include "game/buttons/SkipButton.hpp"

#include "game/classes/GameLogic.hpp"
#include "game/classes/SoundFX.hpp"

#include <algorithm>
#include <cctype>
#include <string>

namespace game {

SkipButton::SkipButton(const rt::ClipInit& init) : VemTouchButton(init) {
    addFrameScript(1, [this] {
        addEventListener(rt::PointerEvent::DOWN, this, &SkipButton::onMouseDown);
        stop();
    });
}

void SkipButton::onMouseDown(rt::PointerEvent&) {
    std::string lower = name();
    // The unsigned char parameter matters: tolower is undefined for negative values other than
    // EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    // "skip" is tested first, so it wins in a name holding both words.
    if (lower.find("skip") != std::string::npos)
        GameLogic::skipContentInstructions();
    else if (lower.find("back") != std::string::npos)
        GameLogic::goBackToPreviousGame();
    setVisible(false);
    SoundFX::pop5();
}

} // namespace game
