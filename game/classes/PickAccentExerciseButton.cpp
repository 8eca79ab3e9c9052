/*
 * Gives a picture its spoken stretch, its right and wrong reactions and, when nobody else handles
 * presses, a press handler of its own. Whether that handler is added is decided at stage entry.
 */
#include "game/classes/PickAccentExerciseButton.hpp"

#include "game/classes/AnswerFeedback.hpp"
#include "game/classes/GameBase.hpp"

#include "rt/Event.hpp"

namespace game {

PickAccentExerciseButton::PickAccentExerciseButton(const rt::ClipInit& init) : Clip(init) {
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &PickAccentExerciseButton::onAddedToStage);
}

PickAccentExerciseButton::~PickAccentExerciseButton() = default;

void PickAccentExerciseButton::say() {
    playFromLabel(*this, "say");
}

void PickAccentExerciseButton::isCorrect() { showRightAnswer(*this); }

void PickAccentExerciseButton::isWrong() { shakeForWrongAnswer(*this); }

void PickAccentExerciseButton::addStops(std::initializer_list<int> frames) {
    for (int f : frames) addFrameScript(f, [this] { stop(); });
}

void PickAccentExerciseButton::onAddedToStage(rt::Event&) {
    setChildPointerEnabled(false);
    // A listener registered before this point, such as an exercise's, suppresses the picture's
    // own. The one added here also passes for a listener on a later stage entry, so it is not
    // registered twice.
    if (!hasEventListener(rt::PointerEvent::DOWN))
        addEventListener(rt::PointerEvent::DOWN, this, &PickAccentExerciseButton::onPress);
}

void PickAccentExerciseButton::onPress(rt::Event&) {
    // A closed picture takes no presses at all; the check stays for a press routed here anyway.
    if (isPointerEnabled()) say();
}

} // namespace game
