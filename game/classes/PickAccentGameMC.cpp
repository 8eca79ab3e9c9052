#include "game/classes/PickAccentGameMC.hpp"

#include "game/classes/VoiceOver.hpp"

namespace game {

void PickAccentGameMC::goToExitFrame(rt::Event&) {
    VoiceOver::stopAudio();
    gotoAndPlay("exit");
}

} // namespace game
