/*
 * Holds the answers to every letter's gaps and links an exercise to the level it belongs to. The
 * static operations find the running level through self() and the gap through getExerciseIndex(),
 * so an exercise needs no pointer to its level. A filled gap is counted, and the last one raises
 * the lantern.
 */
#include "game/classes/MissingLetterGameMC.hpp"

#include "game/classes/GameLogic.hpp"
#include "game/classes/enums/GameMode.hpp"

#include "rt/Debug.hpp"

#include <array>
#include <string>
#include <vector>

namespace game {

namespace {

// One row per letter, one entry per gap in playing order. For letter 1 the second gap holds 101:
// the art stops on frame 101 and the right digit is 1. The row's length is also the number of gaps
// that completes the game.
const std::array<std::vector<int>, GameLogic::MAX_LETTERS> GAME_ANSWERS = {{
    {1, 101, 2, 3}, {1, 2, 103}, {1, 2, 3}, {1, 3, 2, 104}, {1, 2, 103}, {1, 2, 103}, {1, 2, 3},
    {2, 1, 3},      {2, 1, 3},   {1, 2, 3}, {1, 2, 3},       {2, 1, 3},   {2, 1, 3},   {1, 2, 4, 3},
    {2, 1, 3},      {2, 1, 3},   {1, 2, 3}, {1, 2, 3},       {1, 2, 3},   {1, 2, 3},   {1, 2, 3},
    {1, 2, 3},      {1, 2, 3},   {1, 2, 3}, {1, 2, 3},       {1, 2, 3},   {1, 2, 3},   {1, 2, 3},
}};

constexpr int SECOND_DRAWING_STEP = 100;

} // namespace

MissingLetterGameMC::MissingLetterGameMC(const rt::ClipInit& init) : AnswerEngine(init) {}

std::span<const int> MissingLetterGameMC::gameAnswers(int letter) {
    if (letter < 1 || letter > GameLogic::MAX_LETTERS) return {};
    return GAME_ANSWERS[std::size_t(letter - 1)];
}

int MissingLetterGameMC::getCorrectAnswerArtFrame() {
    const int gap = getExerciseIndex();
    const MissingLetterGameMC* level = self();
    if (!level) {
        rt::trace("no missing letter level for gap " + std::to_string(gap));
        return 0;
    }
    const std::span<const int> row = gameAnswers(level->letterIndex());
    // Gaps count from 1, so the row's size is still a valid gap. Zero tells the exercise that no
    // answer is known.
    if (gap > int(row.size())) {
        rt::trace("no gap " + std::to_string(gap) + " in the answers of letter " + std::to_string(level->letterIndex()));
        return 0;
    }
    return row[std::size_t(gap - 1)];
}

int MissingLetterGameMC::getCorrectAnswer() { return getCorrectAnswerArtFrame() % SECOND_DRAWING_STEP; }

void MissingLetterGameMC::markExerciseComplete() {
    const int filled = countRightAnswer();
    const MissingLetterGameMC* level = self();
    // Exactly at the last gap, so the lantern moves on once per game.
    if (level && filled == int(gameAnswers(level->letterIndex()).size())) GameLogic::broadcastLevelUpLantern();
}

void MissingLetterGameMC::broadcastIncorrectAnswer() {
    MissingLetterGameMC* level = self();
    // With no level the reaction is still requested, but without an actor.
    reactToWrongAnswer(level ? level->characterActor() : nullptr, true);
}

void MissingLetterGameMC::stopIfInSkillMode() {
    if (GameLogic::currentGameMode() == GameMode::SKILL) stop();
}

} // namespace game
