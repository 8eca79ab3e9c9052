#include "game/classes/MissingLetterGameMC.hpp"

#include "game/classes/GameLogic.hpp"
#include "game/classes/VoiceOver.hpp"

namespace game {

MissingLetterGameMC::MissingLetterGameMC(const rt::ClipInit& init) : GameBase(init) {
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &MissingLetterGameMC::onEngineAddedToStage);
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &MissingLetterGameMC::onEngineRemovedFromStage);
}

void MissingLetterGameMC::onEngineAddedToStage(rt::Event&) {
    GameLogic::addEventListener(GameLogic::ON_GO_TO_EXIT_GAME_MC_REQUESTED, this, &MissingLetterGameMC::goToExitFrame);
}

void MissingLetterGameMC::onEngineRemovedFromStage(rt::Event&) {
    GameLogic::removeEventListener(GameLogic::ON_GO_TO_EXIT_GAME_MC_REQUESTED, this, &MissingLetterGameMC::goToExitFrame);
}

void MissingLetterGameMC::goToExitFrame(rt::Event&) {
    VoiceOver::stopAudio();
    gotoAndPlay("exit");
}

} // namespace game
