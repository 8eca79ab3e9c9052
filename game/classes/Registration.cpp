#include "game/Registration.hpp"

#include "game/classes/GameRootMC.hpp"
#include "game/classes/GlobalMaskMC.hpp"
#include "game/classes/IntroBackgroundMC.hpp"

namespace game {

void registerShellClasses(rt::ClassRegistry& registry) {
    registry.add<GameRootMC>("GameRootMC");
    // The holders of the lesson, tracing, pick-accent and missing-letter stretches have no code
    // of their own; they show the current letter's level as every content holder does.
    registry.add<GameRootMC>("IntrosMC");
    registry.add<GameRootMC>("TracingGamesMC");
    registry.add<GameRootMC>("PickAccentMCs");
    registry.add<GameRootMC>("MissingLetterGamesMC");
    registry.add<GlobalMaskMC>("GlobalMaskMC");
    registry.add<IntroBackgroundMC>("IntroBackgroundMC");
}

} // namespace game
