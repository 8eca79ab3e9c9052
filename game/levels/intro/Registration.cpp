#include "game/Registration.hpp"

#include "game/classes/IntroMC.hpp"
#include "game/classes/IntroPart2ButtonOverlay.hpp"
#include "game/levels/intro/Intro3_Background_Chandelier_Flicker.hpp"

#include <string>

namespace game {

void registerIntroLevelClasses(rt::ClassRegistry& registry) {
    // A lesson is a cue sheet on the lesson engine: its class adds nothing but its name.
    for (int letter = 1; letter <= 28; ++letter) registry.add<IntroMC>("Intro_Level" + std::to_string(letter));
    registry.add<IntroMC>("Intro_Level26_New");
    registry.add<IntroPart2ButtonOverlay>("IntroPart2ButtonOverlay");
    registry.add<Intro3_Background_Chandelier_Flicker>("Intro3_Background_Chandelier_Flicker");
}

} // namespace game
