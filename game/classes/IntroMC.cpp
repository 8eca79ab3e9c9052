#include "game/classes/IntroMC.hpp"

#include "game/classes/GameLogic.hpp"

namespace game {

IntroMC::IntroMC(const rt::ClipInit& init) : GameBase(init) {
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &IntroMC::onEngineAddedToStage);
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &IntroMC::onEngineRemovedFromStage);
}

void IntroMC::onEngineAddedToStage(rt::Event&) {
    GameLogic::addEventListener(GameLogic::ON_GO_TO_EXIT_GAME_MC_REQUESTED, this, &IntroMC::goToExitFrame);
}

void IntroMC::onEngineRemovedFromStage(rt::Event&) {
    GameLogic::removeEventListener(GameLogic::ON_GO_TO_EXIT_GAME_MC_REQUESTED, this, &IntroMC::goToExitFrame);
}

void IntroMC::goToExitFrame(rt::Event&) {
    gotoAndPlay("gotoExit");
    GameLogic::removeEventListener(GameLogic::ON_GO_TO_EXIT_GAME_MC_REQUESTED, this, &IntroMC::goToExitFrame);
}

} // namespace game
