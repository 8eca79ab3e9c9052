#include "game/classes/TracingGameMC.hpp"

#include "game/classes/GameLogic.hpp"
#include "game/classes/VoiceOver.hpp"

namespace game {

TracingGameMC::TracingGameMC(const rt::ClipInit& init) : GameBase(init) {
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &TracingGameMC::onEngineAddedToStage);
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &TracingGameMC::onEngineRemovedFromStage);
}

void TracingGameMC::onEngineAddedToStage(rt::Event&) {
    GameLogic::addEventListener(GameLogic::ON_GO_TO_EXIT_GAME_MC_REQUESTED, this, &TracingGameMC::goToExitFrame);
}

void TracingGameMC::onEngineRemovedFromStage(rt::Event&) {
    GameLogic::removeEventListener(GameLogic::ON_GO_TO_EXIT_GAME_MC_REQUESTED, this, &TracingGameMC::goToExitFrame);
}

void TracingGameMC::goToExitFrame(rt::Event&) {
    VoiceOver::stopAudio();
    gotoAndPlay("exit");
}

} // namespace game
