/*
 * Fills the class registry for the pick-object activity. One cue table serves a single level clip,
 * with the exercise and its buttons added beside it. Most voice cues go straight to the voice
 * player, while the two answer choices go through the engine.
 */
#include "game/Registration.hpp"

#include "game/actors/ActorBase.hpp"
#include "game/classes/PickObjectExercise.hpp"
#include "game/classes/PickObjectExerciseButton.hpp"
#include "game/classes/PickObjectGameMC.hpp"
#include "game/classes/VoiceOver.hpp"

namespace game {

void registerPickObjectClasses(rt::ClassRegistry& registry) {
    using P = PickObjectGameMC;
    // The table's name must match the second name given to the level below, which is how the level
    // gets these cues.
    ActivityEngine::declareSlots(registry.addCues("PickObjectGameMC", "GameBase"), "VTA")
        .op("setVelkaAndTembor", &P::setVelkaAndTembor)
        .op("sayIntro", &VoiceOver::objectInstructions)
        .op("sayAnswerChoice1", &P::sayAnswerChoice1)
        .op("sayAnswerChoice2", &P::sayAnswerChoice2)
        .op("sayCorrect1", &VoiceOver::velkaCorrect)
        .op("sayCorrect2", &VoiceOver::velkaWellDone)
        .op("sayCorrect3", &VoiceOver::velkaYippe)
        .op("sayClickHereToContinue", &VoiceOver::velkaClickHereToContinue);
    // The one level of all 28 letters: the engine runs its cue sheet.
    registry.add<P>("PickObjectGameMC_v2", "PickObjectGameMC");
    registry.add<PickObjectExercise>("PickObjectExercise");
    registry.add<PickObjectExerciseButton>("PickObjectExerciseButton");
}

} // namespace game
