#include "game/classes/IntroMC.hpp"

namespace game {

void IntroMC::goToExitFrame(rt::Event&) {
    gotoAndPlay("gotoExit");
    stopListeningForExit();
}

} // namespace game
