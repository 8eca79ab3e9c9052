#include "game/classes/TracingGameMC.hpp"

#include "game/actors/ActorBase.hpp"
#include "game/classes/GameLogic.hpp"
#include "game/classes/VoiceOver.hpp"
#include "game/classes/enums/GameMode.hpp"

#include "rt/Debug.hpp"
#include "rt/Runtime.hpp"
#include "rt/Stage.hpp"

#include <string>

namespace game {

TracingGameMC::TracingGameMC(const rt::ClipInit& init) : ActivityEngine(init) {
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &TracingGameMC::onTracingAddedToStage);
    // Armed when the level is made, not when it is shown. The call is dropped with the level,
    // and autoSkipGame itself does nothing for a level that has left the stage.
    if (GameLogic::currentGameMode() == GameMode::SKILL)
        if (rt::Runtime* run = rt::Runtime::currentOrNull())
            run->stage().timers().callLater(AUTO_SKIP_DELAY_MS, [this] { autoSkipGame(); }, this);
}

void TracingGameMC::setActors(ActorBase* velka, ActorBase* tembor, ActorBase* animal) {
    m_velkaActor = velka;
    m_temborActor = tembor;
    m_characterActor = animal;
}


void TracingGameMC::sayCharacterInstructions() {
    if (GameLogic::currentGameMode() == GameMode::STORY) VoiceOver::tracingCharacterInstructions();
}

void TracingGameMC::sayCongratulations() {
    if (GameLogic::currentGameMode() == GameMode::SKILL)
        VoiceOver::tracingCongratsShort();
    else
        VoiceOver::tracingCongrats();
}


void TracingGameMC::goToExitFrame(rt::Event&) {
    VoiceOver::stopAudio();
    playFromLabel(*this, EXIT_LABEL);
}

void TracingGameMC::autoSkipGame() {
    if (!isOnStage()) return;
    playFromLabel(*this, PLAY_GAME_LABEL);
}

void TracingGameMC::onTracingAddedToStage(rt::Event&) {
    rt::trace(gameType() + " : " + gameMode() + " : " + std::to_string(letterIndex()));
}

} // namespace game
