#pragma once

#include "game/classes/ActivityEngine.hpp"

#include <string_view>

namespace rt {
class PointerEvent;
}

namespace game {

/// The lesson engine, base of every letter lesson. It has no rules of play: its levels fill the
/// three actor slots and address them, their voice and sound cues play straight through the
/// players, and it answers the Next button's exit request by playing the lesson's "gotoExit"
/// stretch (the voice goes on). The letter tap is the lesson form's: a press on the letter clip
/// replays the letter from "playSound" and plays the letter's "highlight".
class IntroMC : public ActivityEngine {
public:
    static constexpr std::string_view PLAY_SOUND_LABEL = "playSound";
    static constexpr std::string_view GOTO_EXIT_LABEL = "gotoExit";
    static constexpr std::string_view HIGHLIGHT_LABEL = "highlight";

    explicit IntroMC(const rt::ClipInit& init);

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
};

} // namespace game
