#include "game/Registration.hpp"

#include "game/actors/ActorBase.hpp"
#include "game/classes/GameLogic.hpp"
#include "game/classes/MissingLetterExercise.hpp"
#include "game/classes/MissingLetterExerciseButton.hpp"
#include "game/classes/MissingLetterGameMC.hpp"
#include "game/levels/missing_letter/MLG_Level28_Fishes_FishBody.hpp"

#include <string>

namespace game {

void registerMissingLetterClasses(rt::ClassRegistry& registry) {
    using Engine = MissingLetterGameMC;
    registry.addCues("MissingLetterGameMC", "GameBase")
        .op("setCharacterActor", &Engine::setCharacterActor)
        .op("stopIfInSkillMode", &Engine::stopIfInSkillMode)
        .op("sayInstructions", &Engine::sayInstructions)
        .op("sayFullSentence", &Engine::sayFullSentence)
        .op("sayWord1", &Engine::sayWord1)
        .op("sayWord2", &Engine::sayWord2)
        .op("sayWord3", &Engine::sayWord3)
        .op("sayCorrect1", &Engine::sayCorrect1)
        .op("sayCorrect2", &Engine::sayCorrect2)
        .op("sayWellDone", &Engine::sayWellDone)
        .op("sayNextExercise", &Engine::sayNextExercise)
        .op("sfxSentenceReveal", &Engine::sfxSentenceReveal)
        .slot("A", &Engine::characterActor, "ActorBase");
    // The 28 levels are cue sheets on the engine; each letter's tiles share the tile class.
    for (int letter = 1; letter <= GameLogic::MAX_LETTERS; ++letter) {
        registry.add<Engine>("MLG_Level" + std::to_string(letter), "MissingLetterGameMC");
        registry.add<MissingLetterExerciseButton>("MLG_" + std::to_string(letter) + "_Button");
    }
    registry.add<MissingLetterExercise>("MissingLetterExercise");
    registry.add<MLG_Level28_Fishes_FishBody>("MLG_Level28_Fishes_FishBody");
}

} // namespace game
