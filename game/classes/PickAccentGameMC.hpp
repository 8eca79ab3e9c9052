#pragma once

#include "game/classes/ActivityEngine.hpp"

#include <vector>

namespace game {

class PickAccentExercise;

/// The pick-accent engine, base of every pick-accent level: the animal shows the letter with its
/// three short vowels (1 "ah", 2 "ou", 3 "ee"), then three exercises follow in a random order. The
/// engine draws the vowels, jumps the level to each vowel's segment ("exercise1".."exercise3"),
/// opens the level's exercise clip for answers, counts the right answers and makes the animal
/// react to a wrong one; the exercise clip judges the presses and calls back through the statics,
/// which act on the level most recently put on the stage.
class PickAccentGameMC : public AnswerEngine<PickAccentGameMC> {
public:
    static constexpr int NUMBER_OF_EXERCISES = 3;

    explicit PickAccentGameMC(const rt::ClipInit& init);
    ~PickAccentGameMC() override;

    // Flow cues of the level timeline ------------------------------------------------------------
    /// The clip that judges the presses; anything but a pick-accent exercise leaves none.
    void setExerciseMC(rt::Clip* mc);
    /// Draws a vowel this game has not asked yet (the first of a game never the previous game's
    /// first), jumps to its segment and opens the pictures. An empty pool says so and does nothing.
    void pickAnswer();
    /// In skill mode: opens the pictures for free play and stops (the skill stop).
    void stopIfInSkillMode();
    /// In every mode: opens the pictures and stops (the story stop).
    void stopForStoryMode();

    /// Plays this level from the segment of a vowel: "exercise1" for 1, "exercise2" for 2,
    /// "exercise3" for any other value.
    void playExerciseSegment(int vowel);

    PickAccentExercise* exerciseMC() const { return m_exerciseMC.get(); }
    int correctAnswer() const { return m_correctAnswer; }
    /// The vowels not drawn yet in this game.
    const std::vector<int>& gameAnswers() const { return m_gameAnswers; }

    // What the exercise clip calls: each acts on the current level ------------------------------
    static int getCorrectAnswer();
    static void goToExerciseIndex(int vowel);
    /// One more right answer; at the third the lantern moves on.
    static void markExerciseComplete();
    /// The animal plays its wrong-answer reaction and says its no-sound line.
    static void broadcastIncorrectAnswer();

    /// The first vowel of the latest game of this run that drew one (3 before any).
    static int savedCorrectAnswerFromPreviousGame();

private:
    void onPickAccentAddedToStage(rt::Event& e);
    /// Opens the exercise clip for answers; says so when the level has none.
    bool setupExercise();

    rt::Weak<PickAccentExercise> m_exerciseMC;
    int m_correctAnswer = 0;
    std::vector<int> m_gameAnswers;
};

} // namespace game
