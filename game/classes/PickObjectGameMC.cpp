#include "game/classes/PickObjectGameMC.hpp"

#include "game/classes/VoiceOver.hpp"

namespace game {

void PickObjectGameMC::goToExitFrame(rt::Event&) {
    VoiceOver::stopAudio();
    gotoAndPlay("exit");
}

} // namespace game
