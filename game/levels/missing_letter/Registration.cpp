#include "game/Registration.hpp"

#include "game/classes/MissingLetterExercise.hpp"
#include "game/classes/MissingLetterExerciseButton.hpp"
#include "game/classes/MissingLetterGameMC.hpp"
#include "game/classes/GameLogic.hpp"
#include "game/levels/missing_letter/MLG_Level28_Fishes_FishBody.hpp"

#include <string>

namespace game {

void registerMissingLetterClasses(rt::ClassRegistry& registry) {
    // The 28 levels are cue sheets on the engine; their tiles share one class.
    for (int letter = 1; letter <= GameLogic::MAX_LETTERS; ++letter) {
        registry.add<MissingLetterGameMC>("MLG_Level" + std::to_string(letter));
        registry.add<MissingLetterExerciseButton>("MLG_" + std::to_string(letter) + "_Button");
    }
    registry.add<MissingLetterExercise>("MissingLetterExercise");
    registry.add<MLG_Level28_Fishes_FishBody>("MLG_Level28_Fishes_FishBody");
}

} // namespace game
