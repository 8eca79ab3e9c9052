#include "game/classes/PickAccentGameMC.hpp"

#include "game/actors/ActorBase.hpp"
#include "game/classes/GameLogic.hpp"
#include "game/classes/PickAccentExercise.hpp"
#include "game/classes/RunScoped.hpp"
#include "game/classes/VoiceOver.hpp"
#include "game/classes/enums/GameMode.hpp"

#include "rt/Debug.hpp"
#include "rt/Random.hpp"
#include "rt/Stage.hpp"

#include <cmath>
#include <string>

namespace game {

namespace {

constexpr int FIRST_VOWEL_AT_LAUNCH = 3;

struct EngineState {
    rt::Weak<PickAccentGameMC> current;
    int exercisesCompleted = 0;
    int savedCorrectAnswerFromPreviousGame = FIRST_VOWEL_AT_LAUNCH;
};
RunScoped<EngineState> g_state;

std::string segmentLabel(int vowel) {
    if (vowel == 1) return "exercise1";
    if (vowel == 2) return "exercise2";
    return "exercise3";
}

/// The statics' calls find no level before the first stage entry or after it is gone.
PickAccentGameMC* currentOrSay() {
    PickAccentGameMC* level = g_state.get().current.get();
    if (!level) rt::trace("No pick-accent level on the stage");
    return level;
}

} // namespace

PickAccentGameMC::PickAccentGameMC(const rt::ClipInit& init) : ActivityEngine(init) {
    // After the game base's and the exit listening's own handlers, so theirs run first.
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &PickAccentGameMC::onEngineAddedToStage);
}

PickAccentGameMC::~PickAccentGameMC() = default;

void PickAccentGameMC::onEngineAddedToStage(rt::Event&) {
    EngineState& state = g_state.get();
    state.exercisesCompleted = 0;
    state.current = this;
    m_gameAnswers = {1, 2, 3};
    if (GameLogic::currentGameMode() != GameMode::SKILL) return;
    if (rt::Stage* s = stage())
        s->timers().callLater(SKILL_MODE_SKIP_DELAY_MS, [self = rt::Weak<PickAccentGameMC>(this)] {
            if (PickAccentGameMC* level = self.get()) playFromLabel(*level, PLAY_GAME_LABEL);
        }, this);
}

void PickAccentGameMC::setActor(ActorBase* characterMC) { m_characterActor = characterMC; }

void PickAccentGameMC::setExerciseMC(rt::Clip* mc) {
    m_exerciseMC = dynamic_cast<PickAccentExercise*>(mc);
    if (!m_exerciseMC) rt::trace("No pick-accent exercise to set in : " + toString());
}

void PickAccentGameMC::pickAnswer() {
    if (m_gameAnswers.empty()) {
        rt::trace("No answer left to pick in : " + toString());
        return;
    }
    EngineState& state = g_state.get();
    const bool firstOfGame = m_gameAnswers.size() == NUMBER_OF_EXERCISES;
    std::size_t position = 0;
    do {
        position = std::size_t(std::floor(rt::random().real() * double(m_gameAnswers.size())));
    } while (firstOfGame && m_gameAnswers[position] == state.savedCorrectAnswerFromPreviousGame);
    m_correctAnswer = m_gameAnswers[position];
    if (firstOfGame) state.savedCorrectAnswerFromPreviousGame = m_correctAnswer;
    m_gameAnswers.erase(m_gameAnswers.begin() + std::ptrdiff_t(position));
    playExerciseSegment(m_correctAnswer);
    setupExercise();
}

void PickAccentGameMC::playExerciseSegment(int vowel) {
    playFromLabel(*this, segmentLabel(vowel));
}

bool PickAccentGameMC::setupExercise() {
    PickAccentExercise* exercise = m_exerciseMC.get();
    if (!exercise) {
        rt::trace("No exercise MC in : " + toString());
        return false;
    }
    exercise->setupForAnswer();
    return true;
}

void PickAccentGameMC::stopIfInSkillMode() {
    if (GameLogic::currentGameMode() != GameMode::SKILL) return;
    setupExercise();
    stop();
}

void PickAccentGameMC::stopForStoryMode() {
    setupExercise();
    stop();
}

void PickAccentGameMC::goToExitFrame(rt::Event&) {
    VoiceOver::stopAudio();
    playFromLabel(*this, EXIT_LABEL);
}



PickAccentGameMC* PickAccentGameMC::current() { return g_state.get().current.get(); }

int PickAccentGameMC::getExerciseIndex() { return g_state.get().exercisesCompleted + 1; }

int PickAccentGameMC::getCorrectAnswer() {
    PickAccentGameMC* level = currentOrSay();
    return level ? level->m_correctAnswer : 0;
}

void PickAccentGameMC::goToExerciseIndex(int vowel) {
    if (PickAccentGameMC* level = currentOrSay()) level->playExerciseSegment(vowel);
}

void PickAccentGameMC::markExerciseComplete() {
    EngineState& state = g_state.get();
    ++state.exercisesCompleted;
    if (state.exercisesCompleted >= NUMBER_OF_EXERCISES) GameLogic::broadcastLevelUpLantern();
}

void PickAccentGameMC::broadcastIncorrectAnswer() {
    if (PickAccentGameMC* level = currentOrSay()) {
        if (ActorBase* animal = level->characterActor()) {
            animal->incorrect();
            animal->shakeFacingLeft();
        }
    }
    VoiceOver::animalNoSound();
}

int PickAccentGameMC::exercisesCompleted() { return g_state.get().exercisesCompleted; }

int PickAccentGameMC::savedCorrectAnswerFromPreviousGame() {
    return g_state.get().savedCorrectAnswerFromPreviousGame;
}

} // namespace game
