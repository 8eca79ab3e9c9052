/*
 * Lists the voice-line and effect operations so that a test can walk them in a loop instead of
 * repeating itself for each one. Voice lines are paired with the file they are expected to play,
 * while effects stand alone, because their test derives the file name from the sound log and looks
 * it up among the sound pack's recipes. Both lists are built on the first call and then handed out
 * by constant reference. They hold only function pointers and literals, so nothing in them changes
 * from one headless run to the next.
 */
#pragma once

#include "game/classes/SoundFX.hpp"
#include "game/classes/VoiceOver.hpp"

#include <vector>

namespace game::test {

/// A voice-line operation that takes no argument and the file it names.
struct VoiceLineCase {
    // A plain function pointer, so only a static or free function without parameters fits. Since
    // the call passes nothing, the letter and animal in a file name must come from state outside
    // it, and a test has to set the letter before calling an entry whose name contains {L} or {A}.
    void (*say)();
    // The markers are ordinary text that nothing here replaces: whoever reads the table fills them
    // in, then adds the folder and the extension. An entry can hold both markers, {L} alone as for
    // introPronounceLetter, or neither: "tracing/tracing_2_tembor_turn" stands for
    // "mp3s/voiceover/tracing/tracing_2_tembor_turn.mp3". The pointer refers to a string literal,
    // so it needs no owner and stays valid for the whole program.
    const char* file;  // below mp3s/voiceover/, without ".mp3"; {L} the letter, {A} its animal
};

/// Every voice-line operation without an argument (`sayObject` and `missingLetterWord` take one).
inline const std::vector<VoiceLineCase>& voiceLines() {
    // The file cannot be worked out from the function's name: animalNopeTryAgain plays
    // "animal_oh_no", and temborHorray plays "tembor_hooray". Each name is therefore spelled out
    // exactly as the player must request it, down to "intro_5_lets_start{L}", which has no
    // underscore before the marker. Files are not unique either: accentGoodJob,
    // missingLetterWellDone and animalWellDone share one, as do accentNextExercise and
    // missingLetterNextExercise, so a file does not identify its operation.
    static const std::vector<VoiceLineCase> lines = {
        {VoiceOver::homepageVelkaWelcome, "homepage_menu/homepage_velka_intro_1"},
        {VoiceOver::homepageTemborWelcome, "homepage_menu/homepage_tembor_intro_1"},
        {VoiceOver::homepageFinishedLetter, "homepage_menu/homepage_velka_congrats_1"},
        {VoiceOver::introKidsCallCharacter, "intros/intro_1_call_{L}_{A}"},
        {VoiceOver::introCharacterHello, "intros/intro_2_hello_{L}_{A}"},
        {VoiceOver::introWhatItLooksLike, "intros/intro_3_how_it_looks_{L}_{A}"},
        {VoiceOver::introTapOnLetter, "intros/intro_4_tap_to_hear_{L}_{A}"},
        {VoiceOver::introLetsStartLesson, "intros/intro_5_lets_start{L}_{A}"},
        {VoiceOver::introPronounceLetter, "intros/intro_6_pronounce_{L}"},
        {VoiceOver::tracingVelkasTurn, "tracing/tracing_1_velka_turn"},
        {VoiceOver::tracingTemborsTurn, "tracing/tracing_2_tembor_turn"},
        {VoiceOver::tracingVelkasTurnAlternate, "tracing/tracing_1_alternate_{L}_{A}"},
        {VoiceOver::tracingTemborsTurnAlternate, "tracing/tracing_2_alternate_{L}_{A}"},
        {VoiceOver::tracingCharacterInstructions, "tracing/tracing_3_connect_dots_{L}_{A}"},
        {VoiceOver::tracingCongrats, "tracing/tracing_4_congratulations"},
        {VoiceOver::tracingCongratsShort, "tracing/tracing_4_congratulations_short"},
        {VoiceOver::accentAh, "pick_accent/pa_1_{L}_{A}_ah"},
        {VoiceOver::accentOu, "pick_accent/pa_1_{L}_{A}_ou"},
        {VoiceOver::accentEe, "pick_accent/pa_1_{L}_{A}_ee"},
        {VoiceOver::accentAhForArt, "pick_accent/pa_1_{L}_{A}_ah_art"},
        {VoiceOver::accentOuForArt, "pick_accent/pa_1_{L}_{A}_ou_art"},
        {VoiceOver::accentEeForArt, "pick_accent/pa_1_{L}_{A}_ee_art"},
        {VoiceOver::accentClickCorrect, "pick_accent/pa_2_click_correct_{L}_{A}"},
        {VoiceOver::accentReadyGo, "pick_accent/pa_3_ready_go_{L}_{A}"},
        {VoiceOver::accentGoodJob, "generic/animal/animal_well_done_{L}_{A}"},
        {VoiceOver::accentNextExercise, "generic/animal/animal_next_exercise_{L}_{A}"},
        {VoiceOver::objectInstructions, "pick_object/po_1_instructions_{L}_{A}"},
        {VoiceOver::missingLetterInstructions, "missing_letter/ml_1_instructions_{L}_{A}"},
        {VoiceOver::missingLetterFullSentence, "missing_letter/ml_2_{L}_sentence"},
        {VoiceOver::missingLetterWellDone, "generic/animal/animal_well_done_{L}_{A}"},
        {VoiceOver::missingLetterNextExercise, "generic/animal/animal_next_exercise_{L}_{A}"},
        {VoiceOver::coloringTemborIntro, "coloring/coloring_1_tembor_love_coloring"},
        {VoiceOver::coloringVelkaIntro, "coloring/coloring_2_velka_instructions"},
        {VoiceOver::coloringVelkaCongrats, "coloring/coloring_3_velka_congrats"},
        {VoiceOver::animalAwesome, "generic/animal/animal_awesome_{L}_{A}"},
        {VoiceOver::animalCorrect, "generic/animal/animal_correct_{L}_{A}"},
        {VoiceOver::animalExcellent, "generic/animal/animal_excellent_{L}_{A}"},
        {VoiceOver::animalGreat, "generic/animal/animal_great_{L}_{A}"},
        {VoiceOver::animalNopeTryAgain, "generic/animal/animal_oh_no_{L}_{A}"},
        {VoiceOver::animalNo, "generic/animal/animal_no_{L}_{A}"},
        {VoiceOver::animalNoNo, "generic/animal/animal_no_no_{L}_{A}"},
        {VoiceOver::animalNoSound, "generic/animal/animal_no_sound_{L}_{A}"},
        {VoiceOver::animalOhThatsNotRight, "generic/animal/animal_oh_thats_not_right_{L}_{A}"},
        {VoiceOver::animalTryAgain, "generic/animal/animal_try_again_{L}_{A}"},
        {VoiceOver::animalWellDone, "generic/animal/animal_well_done_{L}_{A}"},
        {VoiceOver::velkaIncorrect, "generic/velka/velka_incorrect"},
        {VoiceOver::velkaOhIncorrect, "generic/velka/velka_oh_incorrect"},
        {VoiceOver::velkaOhTryAgain, "generic/velka/velka_oh_try_again"},
        {VoiceOver::velkaCorrect, "generic/velka/velka_thats_correct"},
        {VoiceOver::velkaTryAgain, "generic/velka/velka_try_again"},
        {VoiceOver::velkaWellDone, "generic/velka/velka_well_done"},
        {VoiceOver::velkaYesThatsCorrect, "generic/velka/velka_yes_thats_correct"},
        {VoiceOver::velkaYippe, "generic/velka/velka_yippe"},
        {VoiceOver::velkaClickHereToContinue, "generic/velka/velka_click_here_to_continue"},
        {VoiceOver::temborHaha, "generic/tembor/tembor_haha"},
        {VoiceOver::temborHorray, "generic/tembor/tembor_hooray"},
        {VoiceOver::temborIncorrect, "generic/tembor/tembor_oh_thats_incorrect"},
        {VoiceOver::temborOhTryAgain, "generic/tembor/tembor_oh_try_again"},
        {VoiceOver::temborTryAgain, "generic/tembor/tembor_try_again"},
        {VoiceOver::temborOhYeah, "generic/tembor/tembor_oh_yeah"},
        {VoiceOver::temborThatsAmazing, "generic/tembor/tembor_thats_amazing"},
        {VoiceOver::temborThatsCorrect, "generic/tembor/tembor_thats_correct"},
        {VoiceOver::temborThatsGreat, "generic/tembor/tembor_thats_great"},
        {VoiceOver::temborWellDone, "generic/tembor/tembor_well_done"},
        {VoiceOver::temborWow, "generic/tembor/tembor_wow"},
        {VoiceOver::temborYippe, "generic/tembor/tembor_yippe"},
        {VoiceOver::temborYippe2, "generic/tembor/tembor_yippe_2"},
    };
    // The static belongs to an inline function, so every source file that includes this header
    // gets the same list. The reference stays valid until the program ends.
    return lines;
}

/// Every effect operation of the sound-effect player.
inline const std::vector<void (*)()>& effects() {
    // Filled by hand: a new effect is checked only once it is added here. SoundFXTest then expects
    // it to start exactly one sound, to name a file that a recipe makes, to use the normal or the
    // low volume, and to write one debug line. The order carries no meaning, because that test
    // empties the log before each entry. A function with a parameter, even a defaulted one, does
    // not convert to this pointer type, which keeps playAudio out.
    static const std::vector<void (*)()> cases = {
        SoundFX::applause,
        SoundFX::applauseForTV,
        SoundFX::boing1,
        SoundFX::bell1,
        SoundFX::bell2,
        SoundFX::boing2,
        SoundFX::boing3,
        SoundFX::bubble,
        SoundFX::bucketHit,
        SoundFX::camera,
        SoundFX::cameraFlash,
        SoundFX::click1,
        SoundFX::click2,
        SoundFX::click3,
        SoundFX::computerBeep,
        SoundFX::cornOpen,
        SoundFX::cutHair,
        SoundFX::ding,
        SoundFX::ding2,
        SoundFX::filmClap,
        SoundFX::leafDrop,
        SoundFX::lionJet,
        SoundFX::lionJetReverse,
        SoundFX::magicWand,
        SoundFX::magicWand2,
        SoundFX::marbleDrop,
        SoundFX::mouseClick,
        SoundFX::paperRoll,
        SoundFX::playfulNav1,
        SoundFX::playfulNav2,
        SoundFX::playfulReveal,
        SoundFX::pop1,
        SoundFX::pop2,
        SoundFX::pop3,
        SoundFX::pop4,
        SoundFX::pop5,
        SoundFX::pop6,
        SoundFX::projectorNoise,
        SoundFX::sparkle,
        SoundFX::tink1,
        SoundFX::tink2,
        SoundFX::tinker,
        SoundFX::waterBubble,
        SoundFX::whoosh1,
        SoundFX::whoosh2,
        SoundFX::whoosh3,
        SoundFX::whooshBig1,
        SoundFX::whooshBig2,
        SoundFX::whooshBig3,
        SoundFX::zipUp,
    };
    // A loop over this reference copies one pointer at a time and leaves the list itself
    // untouched.
    return cases;
}

} // namespace game::test
