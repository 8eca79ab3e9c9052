#include "game/classes/ColoringGame.hpp"

#include "game/classes/MainMC.hpp"

#include "rt/Debug.hpp"

namespace game {

void ColoringGame::goToExitFrame(rt::Event&) {
    gotoAndPlay("closePaper");
    stopListeningForExit();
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
