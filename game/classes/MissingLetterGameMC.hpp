#pragma once

#include "game/classes/ActivityEngine.hpp"

#include <span>

namespace game {

/// The missing-letter engine, base of the 28 level timelines `MLG_Level1` .. `MLG_Level28`. A
/// level reads a sentence of three words with the letter missing, then each word, and waits at one
/// exercise stop per gap until the child drags the right tile into it; the exercise clips judge
/// the tiles and report through the static operations below, which serve the level that joined
/// the stage last. The engine holds the answer table, the count of gaps filled, the animal's
/// wrong-answer reaction and the skill stop.
class MissingLetterGameMC : public AnswerEngine<MissingLetterGameMC> {
public:
    explicit MissingLetterGameMC(const rt::ClipInit& init);

    /// The art frames of a letter's gaps in the order the level presents them; a frame modulo
    /// 100 is the answer digit of the gap's right tile, a frame above 100 a second drawing of
    /// that tile. Empty for a number outside 1..28.
    static std::span<const int> gameAnswers(int letter);

    // What the exercise clips ask, all of the level on the stage last ------------------------
    /// The current gap's art frame; 0 (with a debug line) when no level is on the stage or its
    /// row has no such gap.
    static int getCorrectAnswerArtFrame();
    /// The current gap's right digit: the art frame modulo 100 (0 when there is none).
    static int getCorrectAnswer();
    /// Counts one gap; the count that fills the level's last gap asks for the lantern level-up.
    static void markExerciseComplete();
    /// The animal's wrong-answer reaction: incorrect, shakeFacingLeft, then its no-sound voice.
    static void broadcastIncorrectAnswer();

    /// Stops the timeline in skill mode (the skill stop); does nothing in any other mode.
    void stopIfInSkillMode();
};

} // namespace game
