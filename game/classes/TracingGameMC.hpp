#pragma once

#include "game/classes/ActivityEngine.hpp"

namespace game {

/// The tracing engine, base of the 28 tracing levels. A level is a short film told by its cue
/// sheet: the children take their turns, the instructions are spoken, the level stops while the
/// child traces the dots of its exercise clip (which resumes it after the last dot), then it
/// congratulates, asks for the Next button and waits for the exit request. The engine holds no
/// rule of play: the level fills the girl's and the boy's slot (the animal's stays empty), and
/// the skill-mode skip is counted from the level's creation.
class TracingGameMC : public ActivityEngine {
public:
    explicit TracingGameMC(const rt::ClipInit& init);

    // The voice cues that depend on the mode at the call.
    /// Only in story mode; in any other mode nothing is played and the voice playing goes on.
    void sayCharacterInstructions();
    /// The short line in skill mode, the long one otherwise.
    void sayCongratulations();

private:
    void onTracingAddedToStage(rt::Event& e);
};

} // namespace game
