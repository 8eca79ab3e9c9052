#include "game/classes/MissingLetterGameMC.hpp"

#include "game/actors/ActorBase.hpp"
#include "game/classes/GameLogic.hpp"
#include "game/classes/VoiceOver.hpp"
#include "game/classes/enums/GameMode.hpp"

#include "rt/Debug.hpp"
#include "rt/Stage.hpp"

#include <array>
#include <string>
#include <vector>

namespace game {

namespace {

const std::array<std::vector<int>, GameLogic::MAX_LETTERS> GAME_ANSWERS = {{
    {1, 101, 2, 3}, {1, 2, 103}, {1, 2, 3}, {1, 3, 2, 104}, {1, 2, 103}, {1, 2, 103}, {1, 2, 3},
    {2, 1, 3},      {2, 1, 3},   {1, 2, 3}, {1, 2, 3},       {2, 1, 3},   {2, 1, 3},   {1, 2, 4, 3},
    {2, 1, 3},      {2, 1, 3},   {1, 2, 3}, {1, 2, 3},       {1, 2, 3},   {1, 2, 3},   {1, 2, 3},
    {1, 2, 3},      {1, 2, 3},   {1, 2, 3}, {1, 2, 3},       {1, 2, 3},   {1, 2, 3},   {1, 2, 3},
}};

constexpr int SECOND_DRAWING_STEP = 100;

rt::Weak<MissingLetterGameMC> s_self;
int s_exercisesCompleted = 0;

} // namespace

MissingLetterGameMC::MissingLetterGameMC(const rt::ClipInit& init) : ActivityEngine(init) {
    // After the game base's and the exit listening's own stage handlers.
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &MissingLetterGameMC::onMissingLetterAddedToStage);
}

std::span<const int> MissingLetterGameMC::gameAnswers(int letter) {
    if (letter < 1 || letter > GameLogic::MAX_LETTERS) return {};
    return GAME_ANSWERS[std::size_t(letter - 1)];
}

MissingLetterGameMC* MissingLetterGameMC::self() { return s_self.get(); }

int MissingLetterGameMC::exercisesCompleted() { return s_exercisesCompleted; }

int MissingLetterGameMC::getExerciseIndex() { return s_exercisesCompleted + 1; }

int MissingLetterGameMC::getCorrectAnswerArtFrame() {
    const int gap = getExerciseIndex();
    const MissingLetterGameMC* level = self();
    if (!level) {
        rt::trace("no missing letter level for gap " + std::to_string(gap));
        return 0;
    }
    const std::span<const int> row = gameAnswers(level->letterIndex());
    if (gap > int(row.size())) {
        rt::trace("no gap " + std::to_string(gap) + " in the answers of letter " + std::to_string(level->letterIndex()));
        return 0;
    }
    return row[std::size_t(gap - 1)];
}

int MissingLetterGameMC::getCorrectAnswer() { return getCorrectAnswerArtFrame() % SECOND_DRAWING_STEP; }

void MissingLetterGameMC::markExerciseComplete() {
    ++s_exercisesCompleted;
    const MissingLetterGameMC* level = self();
    // Exactly at the last gap, so the lantern moves on once per game.
    if (level && s_exercisesCompleted == int(gameAnswers(level->letterIndex()).size()))
        GameLogic::broadcastLevelUpLantern();
}

void MissingLetterGameMC::broadcastIncorrectAnswer() {
    if (MissingLetterGameMC* level = self()) {
        if (ActorBase* actor = level->characterActor()) {
            actor->incorrect();
            actor->shakeFacingLeft();
        }
    }
    VoiceOver::animalNoSound();
}

void MissingLetterGameMC::setCharacterActor(ActorBase* actor) { m_characterActor = actor; }

void MissingLetterGameMC::stopIfInSkillMode() {
    if (GameLogic::currentGameMode() == GameMode::SKILL) stop();
}


void MissingLetterGameMC::goToExitFrame(rt::Event&) {
    VoiceOver::stopAudio();
    playFromLabel(*this, EXIT_LABEL);
}

void MissingLetterGameMC::onMissingLetterAddedToStage(rt::Event&) {
    s_exercisesCompleted = 0;
    s_self = this;
    if (GameLogic::currentGameMode() != GameMode::SKILL) return;
    // Owned by the level, and only while it stays: a level that has left the stage is not moved.
    if (rt::Stage* s = stage())
        s->timers().callLater(
            SKILL_SKIP_DELAY_MS,
            [this] {
                if (isOnStage()) playFromLabel(*this, PLAY_GAME_LABEL);
            },
            this);
}

} // namespace game
