#include "game/classes/PickAccentExercise.hpp"

#include "game/classes/GameLogic.hpp"
#include "game/classes/PickAccentExerciseButton.hpp"
#include "game/classes/PickAccentGameMC.hpp"
#include "game/classes/SoundFX.hpp"

#include "rt/Debug.hpp"
#include "rt/Event.hpp"

#include <string>

namespace game {

namespace {

/// The sound of a press on a picture, by the current letter.
void playClickSound() {
    switch (GameLogic::currentLetter()) {
    case 3: SoundFX::bell1(); break;
    case 4: SoundFX::bucketHit(); break;
    case 14: SoundFX::sparkle(); break;
    case 21: SoundFX::waterBubble(); break;
    case 23: SoundFX::projectorNoise(); break;
    case 24: SoundFX::cameraFlash(); break;
    case 25: SoundFX::computerBeep(); break;
    case 27: SoundFX::filmClap(); break;
    default: SoundFX::pop5(); break;
    }
}

void setOpen(rt::Clip& button, bool open) {
    button.setPointerEnabled(open);
    button.setChildPointerEnabled(false);
}

} // namespace

PickAccentExercise::PickAccentExercise(const rt::ClipInit& init)
    : Clip(init), m_checkAnswerTimer(std::make_unique<rt::Timer>(CHECK_DELAY_MS, 1)) {
    m_checkAnswerTimer->addEventListener(rt::Timer::TIMER, this, &PickAccentExercise::onCheckAnswerTimerFired);
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &PickAccentExercise::onAddedToStage);
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &PickAccentExercise::onRemovedFromStage);
}

PickAccentExercise::~PickAccentExercise() = default;

int PickAccentExercise::answerDigit(const rt::Clip& button) {
    const std::string& name = button.name();
    if (name.size() < 4 || name[3] < '0' || name[3] > '9') return 0;
    return name[3] - '0';
}

std::vector<rt::Clip*> PickAccentExercise::butMCs() const {
    std::vector<rt::Clip*> out;
    for (const auto& b : m_butMCs)
        if (rt::Clip* c = b.get()) out.push_back(c);
    return out;
}

void PickAccentExercise::onAddedToStage(rt::Event&) {
    // The clip joins the stage before its pictures do, so each picture finds this listener at its
    // own stage entry and adds no press handling of its own.
    m_butMCs.clear();
    for (int i = 0; i < numChildren(); ++i) {
        rt::Clip* child = childAt(i);
        if (child->name().find("but") == std::string::npos) continue;
        child->addEventListener(rt::PointerEvent::DOWN, this, &PickAccentExercise::onMouseDown);
        m_butMCs.emplace_back(child);
        child->setPointerEnabled(false);
        child->setChildPointerEnabled(false);
    }
}

void PickAccentExercise::onRemovedFromStage(rt::Event&) {
    m_checkAnswerTimer->stop();
    m_selectedBut.reset();
}

void PickAccentExercise::setupForAnswer() {
    m_exerciseIndex = PickAccentGameMC::getExerciseIndex();
    m_correctAnswer = PickAccentGameMC::getCorrectAnswer();
    // A new game waits the full delay again, whatever free play of an earlier game set.
    if (!inFreePlay() && m_checkAnswerTimer->delay() != CHECK_DELAY_MS) m_checkAnswerTimer->setDelay(CHECK_DELAY_MS);
    enableButtons();
}

void PickAccentExercise::enableButtons() {
    for (rt::Clip* b : butMCs()) setOpen(*b, true);
}

void PickAccentExercise::disableButtons() {
    for (rt::Clip* b : butMCs()) setOpen(*b, false);
}

void PickAccentExercise::onMouseDown(rt::Event& e) {
    auto& press = static_cast<rt::PointerEvent&>(e);
    m_selectedBut = press.currentClip();
    // In free play every press starts the wait anew; in an exercise the first press of a run
    // sets the check and later ones only change the picture it judges.
    if (inFreePlay()) m_checkAnswerTimer->setDelay(FREE_PLAY_CHECK_DELAY_MS);
    m_checkAnswerTimer->start();
    playClickSound();
}

void PickAccentExercise::onCheckAnswerTimerFired(rt::Event&) {
    rt::Clip* button = m_selectedBut.get();
    m_selectedBut.reset();
    if (!button) return;
    const int vowel = answerDigit(*button);
    if (vowel < 1 || vowel > 3) {
        rt::trace("No vowel for the answer button : " + button->name());
        return;
    }
    if (inFreePlay()) {
        // The replay moves the level that holds this clip, whichever level was put on the stage last.
        if (auto* level = dynamic_cast<PickAccentGameMC*>(parent()))
            level->playExerciseSegment(vowel);
        else
            rt::trace("No pick-accent level holds : " + toString());
        return;
    }
    auto* picture = dynamic_cast<PickAccentExerciseButton*>(button);
    if (vowel == m_correctAnswer) {
        button->setPointerEnabled(false);
        const std::string label = "done" + std::to_string(PickAccentGameMC::getExerciseIndex());
        if (rt::Clip* level = parent())
            playFromLabel(*level, label);
        else
            rt::trace("No pick-accent level holds : " + toString());
        if (picture) picture->isCorrect();
        PickAccentGameMC::markExerciseComplete();
        disableButtons();
        SoundFX::bell2();
    } else {
        if (picture) picture->isWrong();
        PickAccentGameMC::broadcastIncorrectAnswer();
    }
}

} // namespace game
