#pragma once

#include "game/classes/ActivityEngine.hpp"

#include "rt/Trackable.hpp"

#include <string_view>

namespace rt {
class PointerEvent;
}

namespace game {

class ActorBase;

/// The lesson engine, base of every letter lesson. It has no rules of play: it holds the three
/// actor slots that the lesson's cues fill and address, starts the lesson's voice lines and sound
/// effects, and answers the Next button's exit request by playing the lesson's "gotoExit" stretch
/// (the voice goes on). The letter tap is the lesson form's: a press on the letter clip replays the
/// letter from "playSound" and plays the letter's "highlight".
class IntroMC : public ActivityEngine {
public:
    static constexpr std::string_view PLAY_SOUND_LABEL = "playSound";
    static constexpr std::string_view GOTO_EXIT_LABEL = "gotoExit";
    static constexpr std::string_view HIGHLIGHT_LABEL = "highlight";

    explicit IntroMC(const rt::ClipInit& init);

    // Actor slots: weak, so a slot whose clip has gone reads empty.
    ActorBase* velkaActor() const { return m_velkaActor.get(); }
    ActorBase* temborActor() const { return m_temborActor.get(); }
    ActorBase* characterActor() const { return m_characterActor.get(); }
    /// Fills the girl's, the boy's and the animal's slot, in that order; each may be empty.
    void setActors(ActorBase* velka, ActorBase* tembor, ActorBase* animal);
    /// Replaces the animal only.
    void setCharacterActor(ActorBase* animal);

    // The letter tap.
    /// Makes onLetterButtonPressed the press listener of the named letter clip, unless that clip
    /// has a press listener already; a missing clip gets none.
    void addLetterListener(std::string_view letterName);
    /// Takes onLetterButtonPressed off the named letter clip's presses.
    void removeLetterListener(std::string_view letterName);
    /// Replays the letter from "playSound", then the pressed clip plays "highlight".
    void onLetterButtonPressed(rt::PointerEvent& event);

    /// "inside MC: " and the text form of the clip in the animal slot.
    void traceCharacterActor();

    /// Plays "gotoExit" and stops listening; the voice is not stopped.
    void goToExitFrame(rt::Event& e) override;

private:
    rt::Weak<ActorBase> m_velkaActor;
    rt::Weak<ActorBase> m_temborActor;
    rt::Weak<ActorBase> m_characterActor;
};

} // namespace game
