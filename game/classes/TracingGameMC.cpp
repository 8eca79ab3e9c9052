#include "game/classes/TracingGameMC.hpp"

#include "game/classes/VoiceOver.hpp"

namespace game {

void TracingGameMC::goToExitFrame(rt::Event&) {
    VoiceOver::stopAudio();
    gotoAndPlay("exit");
}

} // namespace game
