/*
 * Runs one two-picture question from entry to praise. Entering the stage fetches the right key,
 * the distractor and the tint from PickObjectGameMC, deals the keys to the two sides and starts
 * the entry tweens; the end of the second picture's tween opens both for presses and starts the
 * hint wait. A press arms a release listener, and the release leads to judge, which either
 * restarts the wait or closes the exercise. Hint and reactions scale the same buttons, so the hint
 * has to stop before a reaction starts.
 */
#include "game/classes/PickObjectExercise.hpp"

#include "game/classes/HintPulse.hpp"
#include "game/classes/PickObjectExerciseButton.hpp"
#include "game/classes/PickObjectGameMC.hpp"
#include "game/classes/SoundFX.hpp"
#include "game/classes/VemScreen.hpp"

#include "rt/Random.hpp"
#include "rt/Runtime.hpp"

#include <cctype>

namespace game {

namespace {

constexpr double ENTRY_TIME = 2;
constexpr double BUTTON2_DELAY = 1.4;
constexpr double WORD_TIME = 0.4;
constexpr double WORD1_DELAY = 0.4, WORD2_DELAY = 1.8;
constexpr double WORD_HIDE_DELAY_OF_RIGHT = 1;
constexpr double WHOOSH1_MS = 400, WHOOSH2_MS = 1800;
constexpr double PULSE_GROW_TIME = 0.4, PULSE_SHRINK_TIME = 0.7;

void hideWord(rt::Clip* word, double delay) {
    if (word)
        rt::stage().tweens().to(*word, {.scaleX = 0.5, .scaleY = 0.5, .alpha = 0},
                                {.time = WORD_TIME, .delay = delay, .ease = "easeOutCubic"});
}

} // namespace

// Zero multipliers drop the drawn colour and the offsets put the tint in its place: 0x693C5A gives
// red 105, green 60 and blue 90.
rt::ColorTransform PickObjectExercise::wordTint(std::uint32_t rgb) {
    rt::ColorTransform ct;
    ct.redMultiplier = ct.greenMultiplier = ct.blueMultiplier = 0;
    ct.redOffset = double((rgb >> 16) & 0xFF);
    ct.greenOffset = double((rgb >> 8) & 0xFF);
    ct.blueOffset = double(rgb & 0xFF);
    return ct;
}

PickObjectExercise::PickObjectExercise(const rt::ClipInit& init) : Clip(init) {
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &PickObjectExercise::onAddedToStage);
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &PickObjectExercise::onRemovedFromStage);
}

PickObjectExercise::~PickObjectExercise() = default;

// A name without a digit there gives 0, which matches neither side, so judge treats that picture
// as wrong. The cast is needed because isdigit is undefined for negative char values.
int PickObjectExercise::answerDigit(std::string_view instanceName) {
    if (instanceName.size() < 4 || !std::isdigit(static_cast<unsigned char>(instanceName[3]))) return 0;
    return instanceName[3] - '0';
}

// Both links are cleared first, so a button that is missing now shows up as null and not as a
// leftover. If several children match a name, the last one wins.
void PickObjectExercise::findButtons() {
    m_but1 = nullptr;
    m_but2 = nullptr;
    for (int i = 0; i < numChildren(); ++i) {
        auto* button = dynamic_cast<PickObjectExerciseButton*>(childAt(i));
        if (!button) continue;
        if (button->name().find("but1") != std::string::npos) m_but1 = button;
        else if (button->name().find("but2") != std::string::npos) m_but2 = button;
    }
}

rt::Clip* PickObjectExercise::wordOf(const PickObjectExerciseButton& button) const {
    return childByName(&button == m_but1.get() ? "textMC1" : "textMC2");
}

void PickObjectExercise::onAddedToStage(rt::Event&) {
    const std::uint32_t tint = PickObjectGameMC::getTextColor();
    m_correctAnswerString = PickObjectGameMC::getCorrectAnswer();
    findButtons();
    PickObjectExerciseButton* but1 = m_but1.get();
    PickObjectExerciseButton* but2 = m_but2.get();
    if (m_correctAnswerString.empty() || !but1 || !but2) {
        // Nothing to ask (no object for this exercise, or no pictures to show it on).
        for (auto* b : {but1, but2})
            if (b) b->setPointerEnabled(false);
        setVisible(false);
        return;
    }
    // Drawn only after the check above, because each draw is remembered and takes that key out of
    // the rest of the game.
    m_incorrectAnswerString = PickObjectGameMC::getRandomIncorrectAnswer();
    m_correctAnswer = 1 + (rt::random().real() < 0.5 ? 0 : 1);
    const std::string& key1 = m_correctAnswer == 1 ? m_correctAnswerString : m_incorrectAnswerString;
    const std::string& key2 = m_correctAnswer == 1 ? m_incorrectAnswerString : m_correctAnswerString;
    PickObjectGameMC::setAnswerChoices(key1, key2);

    setY(y() + WIDE_SCREEN_DROP * VemScreen::translationScaleFactor());

    // Must be set before bringIn, whose scales depend on the mirroring.
    but2->setReverseHorizontally(true);
    for (auto* b : {but1, but2}) {
        b->addEventListener(rt::PointerEvent::DOWN, this, &PickObjectExercise::onButtonDown);
        b->setPointerEnabled(false);
    }
    rt::Clip* word1 = childByName("textMC1");
    rt::Clip* word2 = childByName("textMC2");
    but1->gotoAndStop(key1);
    but2->gotoAndStop(key2);
    if (word1) word1->gotoAndStop(key1);
    if (word2) word2->gotoAndStop(key2);
    m_correctAnswerMC = m_correctAnswer == 1 ? but1 : but2;

    for (auto* word : {word1, word2})
        if (word) word->setColorTransform(wordTint(tint));
    bringIn();
}

void PickObjectExercise::bringIn() {
    PickObjectExerciseButton* but1 = m_but1.get();
    PickObjectExerciseButton* but2 = m_but2.get();
    for (auto [button, rotation] : {std::pair{but1, -45.0}, std::pair{but2, 45.0}}) {
        button->showScale(0);
        button->setRotation(rotation);
        button->setAlpha(0);
    }
    rt::Tweener& tweens = rt::stage().tweens();
    tweens.to(*but1, {.scaleX = 1, .scaleY = 1, .rotation = 0, .alpha = 1}, {.time = ENTRY_TIME, .ease = "easeInOutElastic"});
    rt::TweenOptions second{.time = ENTRY_TIME, .delay = BUTTON2_DELAY, .ease = "easeInOutElastic"};
    // This tween ends last, at 1.4 + 2 = 3.4 s, so it is the one that opens the exercise. The weak
    // link makes the completion do nothing once the clip is gone.
    second.onComplete = [self = rt::Weak<PickObjectExercise>(this)] {
        if (auto* me = self.get()) me->onEntryComplete();
    };
    tweens.to(*but2, {.scaleX = but2->scaleXFor(1), .scaleY = 1, .rotation = 0, .alpha = 1}, std::move(second));
    for (auto [name, delay] : {std::pair{"textMC1", WORD1_DELAY}, std::pair{"textMC2", WORD2_DELAY}}) {
        rt::Clip* word = childByName(name);
        if (!word) continue;
        word->setScaleX(0.5);
        word->setScaleY(0.5);
        word->setAlpha(0);
        tweens.to(*word, {.scaleX = 1, .scaleY = 1, .alpha = 1}, {.time = WORD_TIME, .delay = delay, .ease = "easeOutCubic"});
    }
    // The whooshes sound even if the exercise has left by then.
    rt::stage().timers().callLater(WHOOSH1_MS, [] { SoundFX::whoosh3(); });
    rt::stage().timers().callLater(WHOOSH2_MS, [] { SoundFX::whoosh3(); });
}

void PickObjectExercise::onEntryComplete() {
    // The exercise can leave the stage during the entry while the object lives on; a hint started
    // then would run after onRemovedFromStage had already stopped it.
    if (!isOnStage()) return;
    for (auto* b : {m_but1.get(), m_but2.get()})
        if (b) b->setPointerEnabled(true);
    startHint();
}

void PickObjectExercise::onRemovedFromStage(rt::Event&) { stopHint(); }

void PickObjectExercise::onButtonDown(rt::PointerEvent& event) {
    auto* button = dynamic_cast<PickObjectExerciseButton*>(event.currentClip());
    if (!button || !button->isPointerEnabled()) return;
    // Added only after a press on this picture, so a release over a picture that was never pressed
    // judges nothing.
    button->addEventListener(rt::PointerEvent::UP, this, &PickObjectExercise::onButtonUp);
    SoundFX::pop6();
}

void PickObjectExercise::onButtonUp(rt::PointerEvent& event) {
    if (auto* button = dynamic_cast<PickObjectExerciseButton*>(event.currentClip())) judge(*button);
}

void PickObjectExercise::judge(PickObjectExerciseButton& picked) {
    // Has to come before the reactions: stopHint removes the right picture's tweens and would wipe
    // out the growth that isCorrect starts.
    stopHint();
    picked.removeEventListener(rt::PointerEvent::UP, this, &PickObjectExercise::onButtonUp);
    if (answerDigit(picked.name()) != m_correctAnswer) {
        picked.isWrong();
        PickObjectGameMC::broadcastIncorrectAnswer();
        // The full wait begins again: after a wrong pick at 7 s the pulse comes at 17 s.
        startHint();
        return;
    }
    PickObjectExerciseButton* other = &picked == m_but1.get() ? m_but2.get() : m_but1.get();
    // Both pictures close: the one that hides takes no presses, so no "no" sounds over the
    // praise and no hint starts again on a finished exercise.
    picked.setPointerEnabled(false);
    if (other) other->setPointerEnabled(false);
    // The label takes the index before markExerciseComplete counts the answer; exercise 2 plays
    // "done2".
    if (rt::Clip* level = parent()) playFromLabel(*level, "done" + std::to_string(PickObjectGameMC::getExerciseIndex()));
    PickObjectGameMC::markExerciseComplete();
    picked.isCorrect();
    // The right word starts to fade after 1 s, just as its picture starts to shrink; the other
    // pair goes at once.
    hideWord(wordOf(picked), WORD_HIDE_DELAY_OF_RIGHT);
    if (other) {
        other->hideMe();
        hideWord(wordOf(*other), 0);
    }
    SoundFX::playfulReveal();
}

void PickObjectExercise::startHint() {
    stopHint();
    m_hintTimer = std::make_unique<rt::Timer>(HINT_DELAY_MS, 1);
    m_hintTimer->addEventListener(rt::Timer::TIMER, this, &PickObjectExercise::onHintTimer);
    m_hintTimer->start();
}

void PickObjectExercise::stopHint() {
    if (PickObjectExerciseButton* right = m_correctAnswerMC.get()) {
        // The tweens go first, since a pulse still running would overwrite the rest scale set
        // next. Without a runtime this step is skipped, and the scale and the timer are still
        // reset.
        if (rt::Runtime* run = rt::Runtime::currentOrNull()) run->stage().tweens().removeTweens(*right);
        right->showScale(PickObjectExerciseButton::REST_SCALE);
    }
    m_hintTimer.reset();
}

void PickObjectExercise::onHintTimer(rt::Event&) {
    PickObjectExerciseButton* right = m_correctAnswerMC.get();
    if (!right) return;
    const double rest = PickObjectExerciseButton::REST_SCALE;
    // Both ends of the pulse go through scaleXFor: picture 2 swings between -1 and -1.15
    // horizontally, picture 1 between 1 and 1.15.
    startHintPulse(*right,
                   {.restScaleX = right->scaleXFor(rest), .restScaleY = rest,
                    .grownScaleX = right->scaleXFor(HINT_SCALE), .grownScaleY = HINT_SCALE,
                    .growSeconds = PULSE_GROW_TIME, .shrinkSeconds = PULSE_SHRINK_TIME},
                   this);
}

} // namespace game
