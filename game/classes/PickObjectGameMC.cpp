#include "game/classes/PickObjectGameMC.hpp"

#include "game/classes/GameLogic.hpp"
#include "game/classes/VoiceOver.hpp"

namespace game {

PickObjectGameMC::PickObjectGameMC(const rt::ClipInit& init) : GameBase(init) {
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &PickObjectGameMC::onEngineAddedToStage);
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &PickObjectGameMC::onEngineRemovedFromStage);
}

void PickObjectGameMC::onEngineAddedToStage(rt::Event&) {
    GameLogic::addEventListener(GameLogic::ON_GO_TO_EXIT_GAME_MC_REQUESTED, this, &PickObjectGameMC::goToExitFrame);
}

void PickObjectGameMC::onEngineRemovedFromStage(rt::Event&) {
    GameLogic::removeEventListener(GameLogic::ON_GO_TO_EXIT_GAME_MC_REQUESTED, this, &PickObjectGameMC::goToExitFrame);
}

void PickObjectGameMC::goToExitFrame(rt::Event&) {
    VoiceOver::stopAudio();
    gotoAndPlay("exit");
}

} // namespace game
