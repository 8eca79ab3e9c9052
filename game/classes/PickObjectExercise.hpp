#pragma once

#include "rt/Clip.hpp"
#include "rt/Event.hpp"
#include "rt/Timer.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace game {

class PickObjectExerciseButton;

/// One exercise of the pick-object level. As it enters the stage it asks the engine for the
/// right object and a distractor, puts them on its two picture buttons on random sides with
/// their words in the letter's tint, and brings them in; 3.4 s later the pictures take presses.
/// A right pick sends the level to the exercise's praise label and closes both pictures; a wrong
/// one sets off the animal's reaction. When no pick has been made for 10 s the right picture
/// pulses until the next pick.
class PickObjectExercise : public rt::Clip {
public:
    static constexpr double HINT_DELAY_MS = 10000;
    static constexpr double HINT_SCALE = 1.15;
    /// Stage units the clip moves down on a screen wide enough for the whole translation factor.
    static constexpr double WIDE_SCREEN_DROP = 85;

    explicit PickObjectExercise(const rt::ClipInit& init);
    ~PickObjectExercise() override;

    PickObjectExerciseButton* button1() const { return m_but1.get(); }
    PickObjectExerciseButton* button2() const { return m_but2.get(); }
    /// The picture button that shows the right key.
    PickObjectExerciseButton* correctAnswerMC() const { return m_correctAnswerMC.get(); }
    /// 1 or 2: the side of the right picture; 0 before the entry.
    int correctAnswer() const { return m_correctAnswer; }
    const std::string& correctAnswerString() const { return m_correctAnswerString; }
    const std::string& incorrectAnswerString() const { return m_incorrectAnswerString; }
    /// The pending one-shot hint timer, or nullptr.
    const rt::Timer* hintTimer() const { return m_hintTimer.get(); }

    /// The colour transform of a word in a 24-bit tint: every drawn pixel takes the tint, alpha is
    /// untouched.
    static rt::ColorTransform wordTint(std::uint32_t rgb);
    /// The digit at the fourth character of an instance name ("but1_PO" gives 1); 0 for none.
    static int answerDigit(std::string_view instanceName);

private:
    void onAddedToStage(rt::Event& event);
    void onRemovedFromStage(rt::Event& event);
    void onButtonDown(rt::PointerEvent& event);
    void onButtonUp(rt::PointerEvent& event);
    void onEntryComplete();
    void findButtons();
    void bringIn();
    void judge(PickObjectExerciseButton& picked);
    void startHint();
    void stopHint();
    void onHintTimer(rt::Event& event);
    rt::Clip* wordOf(const PickObjectExerciseButton& button) const;

    rt::Weak<PickObjectExerciseButton> m_but1;
    rt::Weak<PickObjectExerciseButton> m_but2;
    rt::Weak<PickObjectExerciseButton> m_correctAnswerMC;
    std::string m_correctAnswerString;
    std::string m_incorrectAnswerString;
    int m_correctAnswer = 0;
    std::unique_ptr<rt::Timer> m_hintTimer;
};

} // namespace game
