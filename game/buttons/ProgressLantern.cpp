/*
 * Takes its stage from the current game type on frame 1, then moves up at most one stage until
 * frame 1 runs again.
 */
#include "game/buttons/ProgressLantern.hpp"

#include "game/classes/GameLogic.hpp"
#include "game/classes/enums/GameMode.hpp"
#include "game/classes/enums/GameType.hpp"

#include <string>

namespace game {

ProgressLantern::ProgressLantern(const rt::ClipInit& init) : Clip(init) {
    addFrameScript(1, [this] {
        m_leveledUpAlready = false;
        if (GameLogic::currentGameMode() == GameMode::SKILL) {
            setVisible(false);
            return;
        }
        m_frame = startStageForGameType(GameLogic::currentGameType());
        gotoAndStop("_" + std::to_string(m_frame) + "_end");
    });
    for (int frame : {11, 36, 72, 106, 142, 209}) addFrameScript(frame, [this] { stop(); });
    // Playback from "loop" turns back here, one frame before the stop at 209.
    addFrameScript(208, [this] { gotoAndPlay("loop"); });
}

int ProgressLantern::startStageForGameType(std::string_view gameType) {
    if (gameType == GameType::INTRO || gameType == GameType::TRACING) return 0;
    if (gameType == GameType::PICK_ACCENT) return 1;
    if (gameType == GameType::PICK_OBJECT) return 2;
    if (gameType == GameType::SENTENCE) return 3;
    // Any type not listed above starts at 4, so one level-up reaches 5 at most.
    return 4;
}

void ProgressLantern::showNextLevel() {
    if (m_leveledUpAlready) return;
    // The stage rises before the label is built: from 2 it plays "_3".
    ++m_frame;
    gotoAndPlay("_" + std::to_string(m_frame));
    m_leveledUpAlready = true;
}

} // namespace game
