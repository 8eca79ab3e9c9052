#include "game/Registration.hpp"

#include "game/actors/ActorBase.hpp"
#include "game/classes/IntroMC.hpp"
#include "game/classes/IntroPart2ButtonOverlay.hpp"
#include "game/classes/SoundFX.hpp"
#include "game/classes/VoiceOver.hpp"
#include "game/levels/intro/Intro3_Background_Chandelier_Flicker.hpp"

#include <string>

namespace game {

void registerIntroLevelClasses(rt::ClassRegistry& registry) {
    // The lesson engine's cues: the slots, the voice and sound cues (straight to the players) and
    // the letter tap's listener.
    ActivityEngine::declareSlots(registry.addCues("IntroMC", "GameBase"), "VTA")
        .op("setActors", &IntroMC::setActors)
        .op("setCharacterActor", &IntroMC::setCharacterActor)
        .op("sayCharacterHello", &VoiceOver::introCharacterHello)
        .op("sayWhatItLooksLike", &VoiceOver::introWhatItLooksLike)
        .op("sayTapOnLetter", &VoiceOver::introTapOnLetter)
        .op("sayPronounceLetter", &VoiceOver::introPronounceLetter)
        .op("sfxLetterMagicWand", &SoundFX::magicWand2)
        .op("sfxLionJetReverse", &SoundFX::lionJetReverse)
        .op("sfxLionJet", &SoundFX::lionJet)
        .op("sfxJumpWhoosh", &SoundFX::whoosh1)
        .op("sfxApplauseForTV", &SoundFX::applauseForTV)
        .op("sfxCutHair", &SoundFX::cutHair)
        .op("addLetterListener", &IntroMC::addLetterListener, rt::CueArg::Name)
        .op("removeLetterListener", &IntroMC::removeLetterListener, rt::CueArg::Name)
        .op("traceCharacterActor", &IntroMC::traceCharacterActor);
    // A lesson is a cue sheet on the lesson engine: its class adds nothing but its name.
    for (int letter = 1; letter <= 28; ++letter)
        registry.add<IntroMC>("Intro_Level" + std::to_string(letter), "IntroMC");
    registry.add<IntroMC>("Intro_Level26_New", "IntroMC");
    registry.add<IntroPart2ButtonOverlay>("IntroPart2ButtonOverlay");
    registry.add<Intro3_Background_Chandelier_Flicker>("Intro3_Background_Chandelier_Flicker");
}

} // namespace game
