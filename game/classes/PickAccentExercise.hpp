#pragma once

#include "rt/Clip.hpp"
#include "rt/Timer.hpp"

#include <memory>
#include <vector>

namespace game {

/// The exercise clip of a pick-accent level: it holds the three pictures, one per vowel, named
/// "but<k>_<letter>" (k, the fourth character, is the picture's vowel). A press on an open picture
/// plays the letter's click sound and, after the check delay, the picture pressed last is judged
/// against the engine's vowel: right makes the level play "done<exercise>" and closes the
/// pictures, wrong makes the animal react. Once the three exercises are won (free play) a press
/// replays the pressed picture's vowel segment instead.
class PickAccentExercise : public rt::Clip {
public:
    static constexpr double CHECK_DELAY_MS = 650;
    static constexpr double FREE_PLAY_CHECK_DELAY_MS = 450;

    explicit PickAccentExercise(const rt::ClipInit& init);
    ~PickAccentExercise() override;

    /// Reads the exercise number and the right vowel from the engine and opens every picture.
    void setupForAnswer();
    /// Every picture takes the pointer; their children stay closed.
    void enableButtons();
    /// Every picture and its children refuse the pointer.
    void disableButtons();

    /// The vowel a picture stands for: the fourth character of its name as a digit, else 0.
    static int answerDigit(const rt::Clip& button);

    /// The pictures found at the latest stage entry, in child order.
    std::vector<rt::Clip*> butMCs() const;
    int exerciseIndex() const { return m_exerciseIndex; }
    int correctAnswer() const { return m_correctAnswer; }
    rt::Clip* selectedBut() const { return m_selectedBut.get(); }
    const rt::Timer& checkAnswerTimer() const { return *m_checkAnswerTimer; }

private:
    void onAddedToStage(rt::Event& e);
    void onRemovedFromStage(rt::Event& e);
    void onMouseDown(rt::Event& e);
    void onCheckAnswerTimerFired(rt::Event& e);
    bool inFreePlay() const { return m_exerciseIndex > 3; }

    std::vector<rt::Weak<rt::Clip>> m_butMCs;
    int m_exerciseIndex = 0;
    int m_correctAnswer = 0;
    rt::Weak<rt::Clip> m_selectedBut;
    std::unique_ptr<rt::Timer> m_checkAnswerTimer;
};

} // namespace game
