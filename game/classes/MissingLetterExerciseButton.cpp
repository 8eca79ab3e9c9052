/*
 * Handles a tile's look and its response to being held, while the exercise does the dragging and
 * judging. Stage entry picks the drawing and starts listening for a press; a press swaps that
 * listener for one on the whole stage, and the release swaps them back if the tile is still open.
 * If the exercise has closed it, isCorrect or isWrong restores the scale instead.
 */
#include "game/classes/MissingLetterExerciseButton.hpp"

#include "rt/Runtime.hpp"
#include "rt/Stage.hpp"

namespace game {

MissingLetterExerciseButton::MissingLetterExerciseButton(const rt::ClipInit& init) : Clip(init) {
    setChildPointerEnabled(false);
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &MissingLetterExerciseButton::onAddedToStage);
}

// Reads a single character, so answers run from 1 to 9, and 0 stands for no answer. A name shorter
// than four characters also gives 0.
int MissingLetterExerciseButton::answerDigit(std::string_view instanceName) {
    if (instanceName.size() < 4) return 0;
    const char c = instanceName[3];
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

void MissingLetterExerciseButton::isCorrect() {
    scaleTo(1);
    gotoAndPlay("correct");
}

void MissingLetterExerciseButton::isWrong() {
    scaleTo(1);
    gotoAndPlay("wrong");
}

void MissingLetterExerciseButton::showCharacterAtFrame(int frame) {
    if (rt::Clip* art = letterArtMC()) art->gotoAndStop(frame);
}

void MissingLetterExerciseButton::setEntryFrame(int frame) {
    m_entryFrame = frame;
    if (isOnStage()) showCharacterAtFrame(frame > 0 ? frame : m_index);
}

void MissingLetterExerciseButton::onAddedToStage(rt::Event&) {
    m_index = answerDigit(name());
    // An entry frame set beforehand wins: with 103 set, a tile of digit 3 shows frame 103 instead
    // of 3.
    if (const int frame = m_entryFrame > 0 ? m_entryFrame : m_index; frame > 0) showCharacterAtFrame(frame);
    setChildPointerEnabled(false);
    addEventListener(rt::PointerEvent::DOWN, this, &MissingLetterExerciseButton::onPress);
}

void MissingLetterExerciseButton::onPress(rt::PointerEvent&) {
    if (!isOpen()) return;
    // The release is awaited on the whole stage, so lifting the finger anywhere ends the hold.
    removeEventListener(rt::PointerEvent::DOWN, this, &MissingLetterExerciseButton::onPress);
    rt::stage().clip().addEventListener(rt::PointerEvent::UP, this, &MissingLetterExerciseButton::onRelease);
    scaleTo(HELD_SCALE);
}

void MissingLetterExerciseButton::onRelease(rt::PointerEvent&) {
    rt::stage().clip().removeEventListener(rt::PointerEvent::UP, this, &MissingLetterExerciseButton::onRelease);
    // A tile that the drop has just closed gets its scale back from isCorrect or isWrong.
    if (!isOpen()) return;
    addEventListener(rt::PointerEvent::DOWN, this, &MissingLetterExerciseButton::onPress);
    scaleTo(1);
}

void MissingLetterExerciseButton::scaleTo(double scale) {
    rt::stage().tweens().to(*this, {.scaleX = scale, .scaleY = scale}, {.time = SCALE_TIME});
}

} // namespace game
