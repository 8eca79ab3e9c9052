/*
 * Fills the class registry for the missing-letter activity. The engine gets a cue table, a map
 * from cue names to engine methods, voices and a sound; the level names are then bound to that
 * engine, and tiles, exercise and fish to their own classes. The names are plain strings, so a cue
 * or clip name changed here must change wherever it is used.
 */
#include "game/Registration.hpp"

#include "game/actors/ActorBase.hpp"
#include "game/classes/GameLogic.hpp"
#include "game/classes/MissingLetterExercise.hpp"
#include "game/classes/MissingLetterExerciseButton.hpp"
#include "game/classes/MissingLetterGameMC.hpp"
#include "game/classes/SoundFX.hpp"
#include "game/classes/VoiceOver.hpp"
#include "game/levels/missing_letter/MLG_Level28_Fishes_FishBody.hpp"

#include <string>

namespace game {

void registerMissingLetterClasses(rt::ClassRegistry& registry) {
    using Engine = MissingLetterGameMC;
    // The reference is kept so that the numbered word cues below join the same table.
    auto& cues = ActivityEngine::declareSlots(registry.addCues("MissingLetterGameMC", "GameBase"), "A")
                     .op("setCharacterActor", &Engine::setCharacterActor)
                     .op("stopIfInSkillMode", &Engine::stopIfInSkillMode)
                     .op("sayInstructions", &VoiceOver::missingLetterInstructions)
                     .op("sayFullSentence", &VoiceOver::missingLetterFullSentence)
                     .op("sayCorrect1", &VoiceOver::animalGreat)
                     .op("sayCorrect2", &VoiceOver::animalExcellent)
                     .op("sayWellDone", &VoiceOver::missingLetterWellDone)
                     .op("sayNextExercise", &VoiceOver::missingLetterNextExercise)
                     .op("sfxSentenceReveal", &SoundFX::sparkle);
    // Makes sayWord1 to sayWord3. The lambda copies the number, because the cue runs long after
    // the loop variable is gone; it ignores the clip it is given.
    for (int word = 1; word <= 3; ++word)
        cues.op<rt::Clip>("sayWord" + std::to_string(word), [word](rt::Clip&) { VoiceOver::missingLetterWord(word); });
    // The 28 levels are cue sheets on the engine; each letter's tiles share the tile class.
    for (int letter = 1; letter <= GameLogic::MAX_LETTERS; ++letter) {
        // The second name ties the level to the cue table filled above.
        registry.add<Engine>("MLG_Level" + std::to_string(letter), "MissingLetterGameMC");
        registry.add<MissingLetterExerciseButton>("MLG_" + std::to_string(letter) + "_Button");
    }
    registry.add<MissingLetterExercise>("MissingLetterExercise");
    registry.add<MLG_Level28_Fishes_FishBody>("MLG_Level28_Fishes_FishBody");
}

} // namespace game
