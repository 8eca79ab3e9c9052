#include "game/Registration.hpp"

#include "game/classes/PickObjectExercise.hpp"
#include "game/classes/PickObjectExerciseButton.hpp"

namespace game {

void registerPickObjectClasses(rt::ClassRegistry& registry) {
    registry.add<PickObjectExercise>("PickObjectExercise");
    registry.add<PickObjectExerciseButton>("PickObjectExerciseButton");
}

} // namespace game
