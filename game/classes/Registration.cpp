#include "game/Registration.hpp"

#include "game/classes/CompletedLetterMC.hpp"
#include "game/classes/GameRootMC.hpp"
#include "game/classes/GlobalMaskMC.hpp"
#include "game/classes/IntroBackgroundMC.hpp"

namespace game {

void registerShellClasses(rt::ClassRegistry& registry) {
    // Also the class of the lesson, tracing, pick-accent and missing-letter holders, which the
    // content names by it.
    registry.add<GameRootMC>("GameRootMC");
    registry.add<CompletedLetterMC>("CompletedLetterMC");
    registry.add<GlobalMaskMC>("GlobalMaskMC");
    registry.add<IntroBackgroundMC>("IntroBackgroundMC");
}

} // namespace game
