/*
 * Adds the picture's stops and hooks its voice to a frame between the first two, 1 and 42, so
 * playing on from frame 1 reaches it.
 */
#include "game/levels/pick_accent/PickAccentButton_20.hpp"

#include "game/classes/VoiceOver.hpp"

namespace game {

PickAccentButton_20::PickAccentButton_20(const rt::ClipInit& init, int vowel)
    : PickAccentExerciseButton(init), m_vowel(vowel) {
    addStops({1, 42, 89, 111});
    addFrameScript(ART_VOICE_FRAME, [this] { playSound(); });
}

// A vowel other than 1 or 2 falls through to "ee".
void PickAccentButton_20::playSound() {
    if (m_vowel == 1)
        VoiceOver::accentAhForArt();
    else if (m_vowel == 2)
        VoiceOver::accentOuForArt();
    else
        VoiceOver::accentEeForArt();
}

} // namespace game
