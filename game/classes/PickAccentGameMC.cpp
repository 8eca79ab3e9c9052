#include "game/classes/PickAccentGameMC.hpp"

#include "game/classes/GameLogic.hpp"
#include "game/classes/VoiceOver.hpp"

namespace game {

PickAccentGameMC::PickAccentGameMC(const rt::ClipInit& init) : GameBase(init) {
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &PickAccentGameMC::onEngineAddedToStage);
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &PickAccentGameMC::onEngineRemovedFromStage);
}

void PickAccentGameMC::onEngineAddedToStage(rt::Event&) {
    GameLogic::addEventListener(GameLogic::ON_GO_TO_EXIT_GAME_MC_REQUESTED, this, &PickAccentGameMC::goToExitFrame);
}

void PickAccentGameMC::onEngineRemovedFromStage(rt::Event&) {
    GameLogic::removeEventListener(GameLogic::ON_GO_TO_EXIT_GAME_MC_REQUESTED, this, &PickAccentGameMC::goToExitFrame);
}

void PickAccentGameMC::goToExitFrame(rt::Event&) {
    VoiceOver::stopAudio();
    gotoAndPlay("exit");
}

} // namespace game
