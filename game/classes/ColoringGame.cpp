#include "game/classes/ColoringGame.hpp"

#include "game/classes/GameLogic.hpp"
#include "game/classes/MainMC.hpp"

#include "rt/Debug.hpp"

namespace game {

ColoringGame::ColoringGame(const rt::ClipInit& init) : GameBase(init) {
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &ColoringGame::onEngineAddedToStage);
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &ColoringGame::onEngineRemovedFromStage);
}

void ColoringGame::onEngineAddedToStage(rt::Event&) {
    GameLogic::addEventListener(GameLogic::ON_GO_TO_EXIT_GAME_MC_REQUESTED, this, &ColoringGame::goToExitFrame);
}

void ColoringGame::onEngineRemovedFromStage(rt::Event&) {
    GameLogic::removeEventListener(GameLogic::ON_GO_TO_EXIT_GAME_MC_REQUESTED, this, &ColoringGame::goToExitFrame);
}

void ColoringGame::goToExitFrame(rt::Event&) {
    gotoAndPlay("closePaper");
    GameLogic::removeEventListener(GameLogic::ON_GO_TO_EXIT_GAME_MC_REQUESTED, this, &ColoringGame::goToExitFrame);
}

void ColoringGame::onSendEmailButtonPressed() {
    MainMC::checkIfRegistered(false);
    rt::trace("email button pressed");
}

void ColoringGame::onPainted() {
    rt::trace("painted");
    if (Clip* button = childByName("emailButtonMC")) {
        button->setPointerEnabled(true);
        button->setAlpha(1);
    }
}

} // namespace game
