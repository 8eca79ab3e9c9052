#pragma once

#include "rt/Clip.hpp"

#include <initializer_list>

namespace game {

/// A picture of a pick-accent letter: the letter with one short vowel, whose "say" stretch shows
/// the vowel. Its children never take the pointer, so a press anywhere on it (a clip added later
/// included) is a press on the picture. Inside an exercise clip the exercise hears its presses;
/// a picture that no one listens to when it joins the stage plays "say" itself when pressed open.
class PickAccentExerciseButton : public rt::Clip {
public:
    explicit PickAccentExerciseButton(const rt::ClipInit& init);
    ~PickAccentExerciseButton() override;

    /// Plays the picture from its label "say".
    virtual void say();
    /// The exercise has judged this picture right or wrong: a right one shows its glow and tick, a
    /// wrong one shakes (AnswerFeedback.hpp); a picture may react otherwise.
    virtual void isCorrect();
    virtual void isWrong();

protected:
    /// Frames where the picture's own timeline stops (each ends a stretch).
    void addStops(std::initializer_list<int> frames);

private:
    void onAddedToStage(rt::Event& e);
    void onPress(rt::Event& e);
};

} // namespace game
