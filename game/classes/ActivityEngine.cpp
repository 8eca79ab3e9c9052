/*
 * Gives the activity levels their common wiring: actor slots for cues, the exit request and the
 * skill-mode skip. Stage entry starts listening to GameLogic, and leaving the stage ends that and
 * stops the skip timer. The skip is a one-shot timer armed either in the constructor or at stage
 * entry, and its handler jumps to the play label.
 */
#include "game/classes/ActivityEngine.hpp"

#include "game/actors/ActorBase.hpp"
#include "game/classes/GameLogic.hpp"
#include "game/classes/VoiceOver.hpp"
#include "game/classes/enums/GameMode.hpp"

#include "rt/CueSheet.hpp"
#include "rt/Debug.hpp"

#include <string>

namespace game {

ActivityEngine::ActivityEngine(const rt::ClipInit& init, SkillSkip skip) : GameBase(init), m_skillSkipArming(skip) {
    // Registered after the game base's own stage handlers, so its work runs first.
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &ActivityEngine::onEngineAddedToStage);
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &ActivityEngine::onEngineRemovedFromStage);
    m_skillSkip.addEventListener(rt::Timer::TIMER, this, &ActivityEngine::onSkillSkip);
    // The timer already runs before the level is on the stage. If it fires too early, onSkillSkip
    // does nothing and this arming is spent.
    if (skip == SkillSkip::AtCreation) armSkillSkip();
}

void ActivityEngine::setActors(ActorBase* velka, ActorBase* tembor, ActorBase* animal) {
    setVelkaAndTembor(velka, tembor);
    setCharacterActor(animal);
}

void ActivityEngine::setVelkaAndTembor(ActorBase* velka, ActorBase* tembor) {
    m_velkaActor = velka;
    m_temborActor = tembor;
}

void ActivityEngine::setCharacterActor(ActorBase* animal) { m_characterActor = animal; }

rt::CueTable& ActivityEngine::declareSlots(rt::CueTable& table, std::string_view aliases) {
    // Each letter is one alias, so "VA" declares V and then A; other characters are passed over.
    // The slots are bound to the accessors, not to the actors of one level.
    for (const char alias : aliases) {
        if (alias == 'V') table.slot("V", &ActivityEngine::velkaActor, "ActorBase");
        if (alias == 'T') table.slot("T", &ActivityEngine::temborActor, "ActorBase");
        if (alias == 'A') table.slot("A", &ActivityEngine::characterActor, "ActorBase");
    }
    return table;
}

void ActivityEngine::goToExitFrame(rt::Event&) {
    VoiceOver::stopAudio();
    playFromLabel(*this, EXIT_LABEL);
}

void ActivityEngine::onEngineAddedToStage(rt::Event&) {
    // Paired with the removal on leaving the stage, so a level off the stage does not answer exit
    // requests meant for another.
    GameLogic::addEventListener(GameLogic::ON_GO_TO_EXIT_GAME_MC_REQUESTED, this, &ActivityEngine::onExitRequest);
    if (m_skillSkipArming == SkillSkip::AtStageEntry) armSkillSkip();
}

void ActivityEngine::onEngineRemovedFromStage(rt::Event&) {
    stopListeningForExit();
    // Drops a skip still pending. A level armed at stage entry gets a new one when it returns; one
    // armed at creation does not.
    m_skillSkip.stop();
}

void ActivityEngine::stopListeningForExit() {
    GameLogic::removeEventListener(GameLogic::ON_GO_TO_EXIT_GAME_MC_REQUESTED, this, &ActivityEngine::onExitRequest);
}

void ActivityEngine::armSkillSkip() {
    // The mode is read at the moment of arming, so a later change of mode neither starts nor
    // cancels a skip.
    if (GameLogic::currentGameMode() != GameMode::SKILL) return;
    // A later arming counts from its own moment: the level skips once, 50 ms after the last one.
    m_skillSkip.reset();
    m_skillSkip.start();
}

void ActivityEngine::onSkillSkip(rt::Event&) {
    if (isOnStage()) playFromLabel(*this, PLAY_GAME_LABEL);
}

void ActivityEngine::traceGame() const {
    rt::trace(gameType() + " : " + gameMode() + " : " + std::to_string(letterIndex()));
}

void ActivityEngine::reactToWrongAnswer(ActorBase* animal, bool shake) {
    if (animal) {
        animal->incorrect();
        if (shake) animal->shakeFacingLeft();
    }
    VoiceOver::animalNoSound();
}

} // namespace game
