/*
 * Ties a tracing level to ActivityEngine: the constructor picks the skill skip counted from
 * creation, entering the stage runs traceGame, and the two voice cues choose their line from the
 * game mode at the moment of the call.
 */
#include "game/classes/TracingGameMC.hpp"

#include "game/classes/GameLogic.hpp"
#include "game/classes/VoiceOver.hpp"
#include "game/classes/enums/GameMode.hpp"

namespace game {

TracingGameMC::TracingGameMC(const rt::ClipInit& init) : ActivityEngine(init, SkillSkip::AtCreation) {
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &TracingGameMC::onTracingAddedToStage);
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

void TracingGameMC::onTracingAddedToStage(rt::Event&) { traceGame(); }

} // namespace game
