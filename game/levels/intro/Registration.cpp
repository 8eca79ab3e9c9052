#include "game/Registration.hpp"

#include "game/actors/ActorBase.hpp"
#include "game/classes/IntroMC.hpp"
#include "game/classes/IntroPart2ButtonOverlay.hpp"
#include "game/levels/intro/Intro3_Background_Chandelier_Flicker.hpp"

#include <string>

namespace game {

void registerIntroLevelClasses(rt::ClassRegistry& registry) {
    // The lesson engine's cues: the slots, the voice and sound cues and the letter tap's listener.
    registry.addCues("IntroMC", "GameBase")
        .slot("V", &IntroMC::velkaActor, "ActorBase")
        .slot("T", &IntroMC::temborActor, "ActorBase")
        .slot("A", &IntroMC::characterActor, "ActorBase")
        .op("setActors", &IntroMC::setActors)
        .op("setCharacterActor", &IntroMC::setCharacterActor)
        .op("sayCharacterHello", &IntroMC::sayCharacterHello)
        .op("sayWhatItLooksLike", &IntroMC::sayWhatItLooksLike)
        .op("sayTapOnLetter", &IntroMC::sayTapOnLetter)
        .op("sayPronounceLetter", &IntroMC::sayPronounceLetter)
        .op("sfxLetterMagicWand", &IntroMC::sfxLetterMagicWand)
        .op("sfxLionJetReverse", &IntroMC::sfxLionJetReverse)
        .op("sfxLionJet", &IntroMC::sfxLionJet)
        .op("sfxJumpWhoosh", &IntroMC::sfxJumpWhoosh)
        .op("sfxApplauseForTV", &IntroMC::sfxApplauseForTV)
        .op("sfxCutHair", &IntroMC::sfxCutHair)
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
