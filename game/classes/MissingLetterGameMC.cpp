#include "game/classes/MissingLetterGameMC.hpp"

#include "game/classes/VoiceOver.hpp"

namespace game {

void MissingLetterGameMC::goToExitFrame(rt::Event&) {
    VoiceOver::stopAudio();
    gotoAndPlay("exit");
}

} // namespace game
