/*
 * Ties the names used by the content to the C++ classes and functions of the main clip, the
 * activity base and the fader. Slots bind a named child to a member, and ops bind a cue name to a
 * member or a free function, so a cue can run only what is listed here.
 */
#include "game/Registration.hpp"

#include "game/actors/ActorBase.hpp"

#include "game/classes/FaderTransitionMC.hpp"
#include "game/classes/GameBase.hpp"
#include "game/classes/MainMC.hpp"
#include "game/classes/SoundFX.hpp"
#include "game/classes/VoiceOver.hpp"

namespace game {

// The strings must match the content's spelling exactly; renaming a C++ function is harmless,
// renaming its string is not.
void registerFlowClasses(rt::ClassRegistry& registry) {
    // The home and menu choreography of content/shell/MainMC.json.
    registry.add<MainMC>("MainMC")
        .slot("V", &MainMC::velkaIntro, "ActorBase")
        .slot("T", &MainMC::temborIntro, "ActorBase")
        .op("autoScaleTembor", &MainMC::autoScaleTembor)
        .op("autoScaleVelka", &MainMC::autoScaleVelka)
        .op("homepageVelkaWelcome", &VoiceOver::homepageVelkaWelcome)
        .op("homepageTemborWelcome", &VoiceOver::homepageTemborWelcome)
        .op("homepageFinishedLetter", &VoiceOver::homepageFinishedLetter)
        .op("stopVoiceOver", &VoiceOver::stopAudio)
        .op("pop5", &SoundFX::pop5)
        .op("whoosh1", &SoundFX::whoosh1);
    // What every activity level's cues may ask of the game base; each engine's table extends it.
    registry.addCues("GameBase")
        .op("showNextButtonInMainMenu", &GameBase::showNextButtonInMainMenu)
        .op("showNextButtonInMainMenuNoAnimation", &GameBase::showNextButtonInMainMenuNoAnimation)
        .op("showLanternLevelUpAnimation", &GameBase::showLanternLevelUpAnimation)
        .op("skipContentInstructions", &GameBase::skipContentInstructions);
    // No ops are needed, as the fader's constructor attaches its own frame scripts.
    registry.add<FaderTransitionMC>("FaderTransitionMC");
}

} // namespace game
