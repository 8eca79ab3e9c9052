#include "game/classes/IntroMC.hpp"

#include "game/actors/ActorBase.hpp"

#include "rt/Debug.hpp"
#include "rt/Event.hpp"

namespace game {

IntroMC::IntroMC(const rt::ClipInit& init) : ActivityEngine(init, SkillSkip::None) {}

void IntroMC::addLetterListener(std::string_view letterName) {
    rt::Clip* letter = childByName(letterName);
    // A letter that already listens (a second pass over the letter wait) keeps its one listener.
    if (!letter || letter->hasEventListener(rt::PointerEvent::DOWN)) return;
    letter->addEventListener(rt::PointerEvent::DOWN, this, &IntroMC::onLetterButtonPressed);
}

void IntroMC::removeLetterListener(std::string_view letterName) {
    if (rt::Clip* letter = childByName(letterName))
        letter->removeEventListener(rt::PointerEvent::DOWN, this, &IntroMC::onLetterButtonPressed);
}

void IntroMC::onLetterButtonPressed(rt::PointerEvent& event) {
    // Held weakly across the jump: the letter highlights only if the replay still shows it.
    rt::Weak<rt::Clip> letter(event.currentClip());
    gotoAndPlay(PLAY_SOUND_LABEL);
    if (letter) letter->gotoAndPlay(HIGHLIGHT_LABEL);
}

void IntroMC::traceCharacterActor() {
    const ActorBase* animal = characterActor();
    rt::trace("inside MC: " + (animal ? animal->toString() : std::string("null")));
}

void IntroMC::goToExitFrame(rt::Event&) {
    playFromLabel(*this, GOTO_EXIT_LABEL);
    stopListeningForExit();
}

} // namespace game
