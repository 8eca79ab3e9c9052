#pragma once

#include "game/classes/ActivityEngine.hpp"

#include "rt/Trackable.hpp"

#include <string_view>

namespace game {

class ActorBase;

/// The tracing engine, base of the 28 tracing levels. A level is a short film told by its cue
/// sheet: the children take their turns, the instructions are spoken, the level stops while the
/// child traces the dots of its exercise clip (which resumes it after the last dot), then it
/// congratulates, asks for the Next button and waits for the exit request. The engine holds no
/// rule of play: it gives the level its actor slots, its voice and sound cues, the skill-mode
/// skip and the answer to the exit request.
class TracingGameMC : public ActivityEngine {
public:
    /// The skill-mode skip to "playGame", counted from the level's creation.
    static constexpr double AUTO_SKIP_DELAY_MS = 50;

    explicit TracingGameMC(const rt::ClipInit& init);

    // Actor slots: the girl, the boy and the letter's animal (empty until setActors; a tracing
    // level leaves the animal empty). Weak: a slot whose clip has gone reads as nullptr.
    ActorBase* velkaActor() const { return m_velkaActor.get(); }
    ActorBase* temborActor() const { return m_temborActor.get(); }
    ActorBase* characterActor() const { return m_characterActor.get(); }
    void setActors(ActorBase* velka, ActorBase* tembor, ActorBase* animal);

    // The voice cues that depend on the mode at the call.
    /// Only in story mode; in any other mode nothing is played and the voice playing goes on.
    void sayCharacterInstructions();
    /// The short line in skill mode, the long one otherwise.
    void sayCongratulations();

    /// The exit request: the voice stops and the level plays its "exit" stretch.
    void goToExitFrame(rt::Event& e) override;
    /// The skill-mode skip: the level plays from "playGame". A level that has left the stage by
    /// then stays where it is.
    void autoSkipGame();

private:
    void onTracingAddedToStage(rt::Event& e);

    rt::Weak<ActorBase> m_velkaActor;
    rt::Weak<ActorBase> m_temborActor;
    rt::Weak<ActorBase> m_characterActor;
};

} // namespace game
