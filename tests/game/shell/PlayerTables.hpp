#pragma once

#include "game/classes/SoundFX.hpp"
#include "game/classes/VoiceOver.hpp"

#include <vector>

namespace game::test {

/// A voice-line operation that takes no argument and the file it names.
struct VoiceLineCase {
    void (*say)();
    const char* file;  // below mp3s/voiceover/, without ".mp3"; {L} the letter, {A} its animal
};

/// Every voice-line operation without an argument (`sayObject` and `missingLetterWord` take one).
inline const std::vector<VoiceLineCase>& voiceLines() {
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
    return lines;
}

/// An effect operation, its file and its volume.
struct EffectCase {
    void (*play)();
    const char* file;  // below mp3s/soundfx/, without ".mp3"
    double volume;
};

/// Every effect operation of the sound-effect player.
inline const std::vector<EffectCase>& effects() {
    static const std::vector<EffectCase> cases = {
        {SoundFX::applause, "applause", 0.4},
        {SoundFX::applauseForTV, "audience_applause_opera_house_19", 0.2},
        {SoundFX::boing1, "boing", 0.4},
        {SoundFX::bell1, "bicycle_bell_07", 0.4},
        {SoundFX::bell2, "metal_bell01", 0.4},
        {SoundFX::boing2, "boing_2", 0.4},
        {SoundFX::boing3, "boing_3", 0.4},
        {SoundFX::bubble, "bubble", 0.4},
        {SoundFX::bucketHit, "fdn_bucket_metal_clank_01", 0.4},
        {SoundFX::camera, "camera_click", 0.4},
        {SoundFX::cameraFlash, "camera_click", 0.4},
        {SoundFX::click1, "spleep03", 0.4},
        {SoundFX::click2, "splip04", 0.2},
        {SoundFX::click3, "swishy03", 0.4},
        {SoundFX::computerBeep, "beep_simple_10_double", 0.4},
        {SoundFX::cornOpen, "corn_open", 0.4},
        {SoundFX::cutHair, "scissors_snip06_short", 0.4},
        {SoundFX::ding, "ding", 0.4},
        {SoundFX::ding2, "drinking_glass_c_set_down_tile_04", 0.4},
        {SoundFX::filmClap, "clap_04", 0.4},
        {SoundFX::leafDrop, "leaves_single_drop_12", 0.4},
        {SoundFX::lionJet, "lion_jet", 0.2},
        {SoundFX::lionJetReverse, "lion_jet_reverse", 0.2},
        {SoundFX::magicWand, "magicwand", 0.4},
        {SoundFX::magicWand2, "playful_sweep_02", 0.4},
        {SoundFX::marbleDrop, "marble_drop", 0.4},
        {SoundFX::mouseClick, "computer_mac_mouse_click_04", 0.4},
        {SoundFX::paperRoll, "paper_rustle", 0.4},
        {SoundFX::playfulNav1, "playful_navigation_02", 0.4},
        {SoundFX::playfulNav2, "playful_navigation_05", 0.4},
        {SoundFX::playfulReveal, "playful_reveal_melodic_06", 0.4},
        {SoundFX::pop1, "pop_17", 0.4},
        {SoundFX::pop2, "pop_18", 0.4},
        {SoundFX::pop3, "pop_19", 0.4},
        {SoundFX::pop4, "pop1b", 0.4},
        {SoundFX::pop5, "pop2b", 0.4},
        {SoundFX::pop6, "pop4c", 0.4},
        {SoundFX::projectorNoise, "film_projector_on-off_01_short", 0.4},
        {SoundFX::sparkle, "sparkle", 0.4},
        {SoundFX::tink1, "tink1", 0.4},
        {SoundFX::tink2, "tink2", 0.4},
        {SoundFX::tinker, "tinker01", 0.4},
        {SoundFX::waterBubble, "water_bubble_lite_07", 0.4},
        {SoundFX::whoosh1, "whoosh_quick_1", 0.4},
        {SoundFX::whoosh2, "whip_whoosh_03", 0.4},
        {SoundFX::whoosh3, "whoosh_quick_2", 0.4},
        {SoundFX::whooshBig1, "whoosh_big_1", 0.2},
        {SoundFX::whooshBig2, "whoosh_big_2", 0.2},
        {SoundFX::whooshBig3, "whoosh_big_3", 0.2},
        {SoundFX::zipUp, "zip_up", 0.4},
    };
    return cases;
}

} // namespace game::test
