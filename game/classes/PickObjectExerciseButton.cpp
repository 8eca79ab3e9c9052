/*
 * Gives a picture its press feedback and its answer reactions, mostly as scale tweens. While idle
 * it listens for a press on itself; a press swaps that for a release listener on the stage, and
 * the release swaps back. The exercise opens and closes the button through its pointer flag and
 * calls the reactions.
 */
#include "game/classes/PickObjectExerciseButton.hpp"

#include "game/classes/AnswerFeedback.hpp"

#include "rt/Easing.hpp"
#include "rt/Runtime.hpp"

namespace game {

PickObjectExerciseButton::PickObjectExerciseButton(const rt::ClipInit& init) : Clip(init) {
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &PickObjectExerciseButton::onAddedToStage);
}

void PickObjectExerciseButton::showScale(double scale) {
    // At 0.8 a mirrored button gets -0.8 horizontally and 0.8 vertically.
    setScaleX(scaleXFor(scale));
    setScaleY(scale);
}

void PickObjectExerciseButton::tweenScale(double scale, double seconds, std::string_view ease) {
    rt::stage().tweens().to(*this, {.scaleX = scaleXFor(scale), .scaleY = scale},
                            {.time = seconds, .ease = std::string(ease)});
}

void PickObjectExerciseButton::isCorrect() {
    showRightAnswer(*this);
    tweenScale(CORRECT_SCALE, 0.7, rt::DEFAULT_EASING);
    // The growth ends at 0.7 s, so the picture holds 1.3 for 0.3 s before it shrinks. A target of
    // 0 needs no mirroring.
    rt::stage().tweens().to(*this, {.scaleX = 0, .scaleY = 0}, {.time = 0.35, .delay = 1, .ease = "easeInCubic"});
}

void PickObjectExerciseButton::isWrong() {
    tweenScale(REST_SCALE, PRESS_TIME, rt::DEFAULT_EASING);
    shakeForWrongAnswer(*this);
}

void PickObjectExerciseButton::hideMe() {
    rt::stage().tweens().to(*this, {.scaleX = 0, .scaleY = 0, .alpha = 0}, {.time = 0.3});
}

void PickObjectExerciseButton::onAddedToStage(rt::Event&) {
    setChildPointerEnabled(false);
    addEventListener(rt::PointerEvent::DOWN, this, &PickObjectExerciseButton::onPointerDown);
}

void PickObjectExerciseButton::onPointerDown(rt::PointerEvent&) {
    if (!isPointerEnabled()) return;
    // Held: the release is awaited on the whole stage, so lifting the finger anywhere ends it.
    removeEventListener(rt::PointerEvent::DOWN, this, &PickObjectExerciseButton::onPointerDown);
    rt::stage().clip().addEventListener(rt::PointerEvent::UP, this, &PickObjectExerciseButton::onStagePointerUp);
    tweenScale(PRESSED_SCALE, PRESS_TIME, rt::DEFAULT_EASING);
}

void PickObjectExerciseButton::onStagePointerUp(rt::PointerEvent&) {
    // If judge has already closed this picture, leaving here keeps the return to rest from
    // competing with the growth of isCorrect.
    if (!isPointerEnabled()) return;
    addEventListener(rt::PointerEvent::DOWN, this, &PickObjectExerciseButton::onPointerDown);
    rt::stage().clip().removeEventListener(rt::PointerEvent::UP, this, &PickObjectExerciseButton::onStagePointerUp);
    tweenScale(REST_SCALE, PRESS_TIME, rt::DEFAULT_EASING);
}

} // namespace game
