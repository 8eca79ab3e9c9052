/*
 * Runs a level's three vowel exercises in random order. Stage entry fills the list of vowels, each
 * pick removes one, plays its segment and has the exercise clip read the answer back through the
 * static calls. Those calls act on the level that self() returns, and log a line when there is
 * none. The first vowel of a game is remembered for the whole run, so that the next game opens
 * with a different one.
 */
#include "game/classes/PickAccentGameMC.hpp"

#include "game/classes/GameLogic.hpp"
#include "game/classes/PickAccentExercise.hpp"
#include "game/classes/RunScoped.hpp"
#include "game/classes/enums/GameMode.hpp"

#include "rt/Debug.hpp"
#include "rt/Random.hpp"

#include <cmath>
#include <string>

namespace game {

namespace {

constexpr int FIRST_VOWEL_AT_LAUNCH = 3;

/// Kept from game to game for the whole run, never saved.
struct FirstVowel {
    int savedCorrectAnswerFromPreviousGame = FIRST_VOWEL_AT_LAUNCH;
};
RunScoped<FirstVowel> g_firstVowel;

std::string segmentLabel(int vowel) {
    if (vowel == 1) return "exercise1";
    if (vowel == 2) return "exercise2";
    // Any value other than 1 or 2 lands here, 0 included.
    return "exercise3";
}

/// The statics' calls find no level before the first stage entry or after it is gone.
PickAccentGameMC* currentOrSay() {
    PickAccentGameMC* level = PickAccentGameMC::self();
    if (!level) rt::trace("No pick-accent level on the stage");
    return level;
}

} // namespace

PickAccentGameMC::PickAccentGameMC(const rt::ClipInit& init) : AnswerEngine(init) {
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &PickAccentGameMC::onPickAccentAddedToStage);
}

PickAccentGameMC::~PickAccentGameMC() = default;

void PickAccentGameMC::onPickAccentAddedToStage(rt::Event&) { m_gameAnswers = {1, 2, 3}; }

void PickAccentGameMC::setExerciseMC(rt::Clip* mc) {
    // A null clip or one of another type leaves no exercise set, and setupExercise then reports
    // false.
    m_exerciseMC = dynamic_cast<PickAccentExercise*>(mc);
    if (!m_exerciseMC) rt::trace("No pick-accent exercise to set in : " + toString());
}

void PickAccentGameMC::pickAnswer() {
    if (m_gameAnswers.empty()) {
        rt::trace("No answer left to pick in : " + toString());
        return;
    }
    int& saved = g_firstVowel.get().savedCorrectAnswerFromPreviousGame;
    const bool firstOfGame = m_gameAnswers.size() == NUMBER_OF_EXERCISES;
    std::size_t position = 0;
    // Only the first pick of a game can be redrawn. With 3 saved and the list {1, 2, 3}, a draw of
    // 0.7 gives position 2, vowel 3, which is rejected; a draw of 0.4 gives position 1, vowel 2,
    // which is kept and saved, leaving {1, 3}. The listed vowels differ, so at most one of the
    // three is barred.
    do {
        position = std::size_t(std::floor(rt::random().real() * double(m_gameAnswers.size())));
    } while (firstOfGame && m_gameAnswers[position] == saved);
    m_correctAnswer = m_gameAnswers[position];
    if (firstOfGame) saved = m_correctAnswer;
    m_gameAnswers.erase(m_gameAnswers.begin() + std::ptrdiff_t(position));
    playExerciseSegment(m_correctAnswer);
    // This must follow the assignment of m_correctAnswer, since setupForAnswer fetches the answer
    // through getCorrectAnswer; called earlier, it would judge presses against the previous vowel.
    setupExercise();
}

void PickAccentGameMC::playExerciseSegment(int vowel) { playFromLabel(*this, segmentLabel(vowel)); }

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
    // The exercise is prepared again before the halt, so its pictures are open while the timeline
    // waits. The timeline stops even if no exercise is set.
    setupExercise();
    stop();
}

void PickAccentGameMC::stopForStoryMode() {
    setupExercise();
    stop();
}

int PickAccentGameMC::getCorrectAnswer() {
    PickAccentGameMC* level = currentOrSay();
    return level ? level->m_correctAnswer : 0;
}

void PickAccentGameMC::goToExerciseIndex(int vowel) {
    if (PickAccentGameMC* level = currentOrSay()) level->playExerciseSegment(vowel);
}

void PickAccentGameMC::markExerciseComplete() {
    // The comparison also holds for counts beyond 3, so a further right answer would ask for the
    // level-up again.
    if (countRightAnswer() >= NUMBER_OF_EXERCISES) GameLogic::broadcastLevelUpLantern();
}

void PickAccentGameMC::broadcastIncorrectAnswer() {
    PickAccentGameMC* level = currentOrSay();
    reactToWrongAnswer(level ? level->characterActor() : nullptr, true);
}

int PickAccentGameMC::savedCorrectAnswerFromPreviousGame() {
    return g_firstVowel.get().savedCorrectAnswerFromPreviousGame;
}

} // namespace game
