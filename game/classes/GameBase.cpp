/*
 * Connects an activity's timeline to the progress model. Joining the stage arms label watches, and
 * reaching a label removes its watch and then calls GameLogic, which broadcasts to the menus.
 * Leaving the stage rewinds the clip, so that it can be shown again from its start.
 */
#include "game/classes/GameBase.hpp"

#include "game/classes/GameLogic.hpp"
#include "game/classes/enums/GameMode.hpp"

#include "rt/Debug.hpp"
#include "rt/Event.hpp"
#include "rt/Stage.hpp"

namespace game {

namespace {
constexpr double HIDE_BACK_BUTTON_DELAY_MS = 100;
} // namespace

// gotoAndPlay reports whether the label exists, so no separate lookup is made.
bool playFromLabel(rt::Clip& clip, std::string_view label) {
    if (clip.gotoAndPlay(label)) return true;
    rt::trace("No frame '" + std::string(label) + "' in : " + clip.toString());
    return false;
}

// The three values are copies: GameLogic may move on to the next game while this clip still
// exists, and the clip keeps what it was made for.
GameBase::GameBase(const rt::ClipInit& init)
    : Clip(init), m_letterIndex(GameLogic::currentLetter()), m_gameMode(GameLogic::currentGameMode()),
      m_gameType(GameLogic::currentGameType()) {
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &GameBase::onAddedToStage);
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &GameBase::onRemovedFromStage);
}

GameBase::~GameBase() = default;

void GameBase::showNextButtonInMainMenu() { GameLogic::broadcastShowNextButtonInMainMenu(); }

void GameBase::showNextButtonInMainMenuNoAnimation() { GameLogic::broadcastShowNextButtonInMainMenuNoAnimation(); }

void GameBase::showLanternLevelUpAnimation() { GameLogic::broadcastLevelUpLantern(); }

void GameBase::skipContentInstructions() { playFromLabel(*this, PLAY_GAME_LABEL); }

void GameBase::endGameAndUnload() {
    rt::trace("exiting game");
    GameLogic::markSingleGameComplete();
}

void GameBase::onExitFrameLabelReached(rt::LabelEvent&) {
    // Removed before the game is ended, because ending it dispatches events at once and their
    // listeners may take this clip off the stage.
    removeLabelListener(EXIT_LABEL, this, &GameBase::onExitFrameLabelReached);
    endGameAndUnload();
}

void GameBase::onPlayGameFrameLabelReached(rt::LabelEvent&) {
    removeLabelListener(PLAY_GAME_LABEL, this, &GameBase::onPlayGameFrameLabelReached);
    GameLogic::hideContentSkipButton();
}

void GameBase::onAddedToStage(rt::Event&) {
    // Only labels that the clip has are watched, since not every activity has both.
    for (const rt::FrameLabel& label : labels()) {
        // A watch already running is kept as it is: one reach never reports twice.
        if (label.name == EXIT_LABEL)
            addLabelListener(EXIT_LABEL, this, &GameBase::onExitFrameLabelReached);
        else if (label.name == PLAY_GAME_LABEL)
            addLabelListener(PLAY_GAME_LABEL, this, &GameBase::onPlayGameFrameLabelReached);
    }
    // Without an owner: the back button is hidden even if the clip has left the stage by then.
    if (GameLogic::currentGameMode() == GameMode::SKILL)
        if (rt::Stage* s = stage()) s->timers().callLater(HIDE_BACK_BUTTON_DELAY_MS, [] { GameLogic::hideContentBackButton(); });
}

void GameBase::onRemovedFromStage(rt::Event&) {
    gotoAndStop(1);
    rt::trace("GAME BASE 1 REMOVED");
}

} // namespace game
