#pragma once

#include "rt/Clip.hpp"
#include "rt/Event.hpp"

namespace game {

/// A letter tile of a missing-letter exercise, base of the tile symbols `MLG_1_Button` ..
/// `MLG_28_Button`. It shows the drawing of its answer digit (the fourth character of its instance
/// name, "but2_12" gives 2), or the drawing its exercise gives it (the right tile shows the letter
/// with the marks of its gap, as it will read there), grows to 1.2 while held and back to 1 when the pointer is released
/// anywhere, and plays "correct" or "wrong" when judged. The tile is open while it takes the
/// pointer and closed while it does not; a closed tile ignores the pointer. Its children never
/// take the pointer, so a press always targets the tile itself.
class MissingLetterExerciseButton : public rt::Clip {
public:
    static constexpr double HELD_SCALE = 1.2;
    /// Seconds of the grow, the shrink and the judged tiles' return to scale 1.
    static constexpr double SCALE_TIME = 0.25;

    explicit MissingLetterExerciseButton(const rt::ClipInit& init);

    /// The integer value of the fourth character of an instance name; 0 when it is no digit.
    static int answerDigit(std::string_view instanceName);

    /// Its own answer digit, read at stage entry.
    int index() const { return m_index; }
    bool isOpen() const { return isPointerEnabled(); }

    /// Back to scale 1 in 0.25 s, then its "correct" animation.
    void isCorrect();
    /// Back to scale 1 in 0.25 s, then its "wrong" animation.
    void isWrong();
    /// The tile's letter drawing stops on that frame.
    void showCharacterAtFrame(int frame);
    /// The drawing it shows from its stage entry on in place of frame d (0: frame d again); shown
    /// at once when it is on the stage already.
    void setEntryFrame(int frame);

    rt::Clip* letterArtMC() const { return childByName("letterArtMC"); }

private:
    void onAddedToStage(rt::Event& e);
    void onPress(rt::PointerEvent& e);
    void onRelease(rt::PointerEvent& e);
    void scaleTo(double scale);

    int m_index = 0;
    int m_entryFrame = 0;
};

} // namespace game
