#pragma once

#include "game/classes/PickAccentExerciseButton.hpp"

namespace game {

/// A statue picture of letter 20: besides "say" it has the stretch "statueSayOnly", which the
/// level plays along with the exercise voice. Every play that passes frame 5 starts the art voice
/// of the picture's vowel, which cuts the voice that is playing.
class PickAccentButton_20 : public PickAccentExerciseButton {
public:
    static constexpr int ART_VOICE_FRAME = 5;

    /// vowel: 1 "ah", 2 "ou", 3 "ee".
    PickAccentButton_20(const rt::ClipInit& init, int vowel);

    /// The art voice of the picture's vowel for the current letter and animal.
    void playSound();

private:
    int m_vowel;
};

} // namespace game
