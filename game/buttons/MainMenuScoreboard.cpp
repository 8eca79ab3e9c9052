/*
 * Reads the completed count once, on frame 1, and uses it as the frame number to show.
 */
#include "game/buttons/MainMenuScoreboard.hpp"

#include "game/classes/GameLogic.hpp"
#include "game/classes/enums/GameMode.hpp"

#include "rt/Runtime.hpp"

namespace game {

MainMenuScoreboard::MainMenuScoreboard(const rt::ClipInit& init) : Clip(init) {
    addFrameScript(1, [this] {
        stop();
        m_score = GameLogic::lettersCompleted();
        // Leaves before the jump below, since frames count from 1.
        if (m_score <= 0) {
            setAlpha(0);
            return;
        }
        gotoAndStop(m_score);
        if (GameLogic::currentGameMode() == GameMode::SKILL) setX(SKILL_MODE_X);
        // The tween runs from these values: a score of 5 shows frame 5, growing from 0.4 to 1.
        setScaleX(0.4);
        setScaleY(0.4);
        setRotation(30);
        setAlpha(0);
        rt::stage().tweens().to(*this, {.scaleX = 1, .scaleY = 1, .rotation = 0, .alpha = 1}, {.time = POP_TIME});
    });
}

} // namespace game
