/*
 * Fills the class registry for the pick-accent activity. The engine's and the button's cue tables
 * are declared, then a loop gives each letter a level, an exercise and three pictures of the plain
 * classes. After that, the letters with scripts of their own are added again under the same names
 * with their special classes, so those adds have to stay behind the loop. Props such as leaves,
 * flags and birds are added last or in between, under names of their own.
 */
#include "game/Registration.hpp"

#include "game/actors/ActorBase.hpp"
#include "game/classes/PickAccentExercise.hpp"
#include "game/classes/PickAccentExerciseButton.hpp"
#include "game/classes/PickAccentGameMC.hpp"
#include "game/classes/SoundFX.hpp"
#include "game/classes/VoiceOver.hpp"
#include "game/levels/pick_accent/FallingLeaf.hpp"
#include "game/levels/pick_accent/Level19_PlaneFlag.hpp"
#include "game/levels/pick_accent/PA_Level_19Bird.hpp"
#include "game/levels/pick_accent/PickAccentButton_1.hpp"
#include "game/levels/pick_accent/PickAccentButton_18.hpp"
#include "game/levels/pick_accent/PickAccentButton_20.hpp"
#include "game/levels/pick_accent/PickAccentButton_7.hpp"
#include "game/levels/pick_accent/PickAccentExercise_Letter19.hpp"

#include <memory>
#include <string>

namespace game {

namespace {
// Upper bound of the letter loop, which counts from 1.
constexpr int LETTERS = 28;
// Name suffixes of a letter's three pictures; the index is also used to work out the vowel for
// letter 20.
constexpr const char* PICTURES = "ABC";


// Fills the engine's table in three runs: control cues that call the engine, then voices, then
// sound effects. Only the first run needs the engine's own methods.
void declareEngineCues(rt::CueTable& t) {
    using E = PickAccentGameMC;
    // Some cue names differ from their method: setActor calls setCharacterActor.
    ActivityEngine::declareSlots(t, "A")
        .op("setActor", &E::setCharacterActor)
        .op("setExerciseMC", &E::setExerciseMC)
        .op("pickAnswer", &E::pickAnswer)
        .op("stopIfInSkillMode", &E::stopIfInSkillMode)
        .op("stopForStoryMode", &E::stopForStoryMode);
    // The voices and the intro effects play straight through the players.
    t.op("sayAh", &VoiceOver::accentAh)
        .op("sayOu", &VoiceOver::accentOu)
        .op("sayEe", &VoiceOver::accentEe)
        .op("sayClickCorrect", &VoiceOver::accentClickCorrect)
        .op("sayReadyGo", &VoiceOver::accentReadyGo)
        .op("sayCorrect1", &VoiceOver::animalCorrect)
        .op("sayCorrect2", &VoiceOver::animalGreat)
        .op("sayGoodJob", &VoiceOver::accentGoodJob)
        .op("sayNextExercise", &VoiceOver::accentNextExercise);
    // Several cues share one sound, for example the rabbit and the cow, so changing a player
    // method here can affect more than one scene.
    t.op("sfxBirdBoing", &SoundFX::boing3)
        .op("sfxRabbitWhoosh", &SoundFX::whoosh1)
        .op("sfxCowWhoosh", &SoundFX::whoosh1)
        .op("sfxDinnerPlateWhoosh", &SoundFX::whoosh3)
        .op("sfxPaintBucketWhoosh", &SoundFX::whoosh3)
        .op("sfxTreeWhoosh", &SoundFX::whoosh3)
        .op("sfxCornOpen", &SoundFX::cornOpen)
        .op("sfxSparkle", &SoundFX::sparkle)
        .op("sfxWaterBubble", &SoundFX::waterBubble)
        .op("sfxProjectorNoise", &SoundFX::projectorNoise)
        .op("sfxCameraFlash", &SoundFX::cameraFlash)
        .op("sfxComputerBeep", &SoundFX::computerBeep)
        .op("sfxFilmClap", &SoundFX::filmClap);
}

} // namespace

void registerPickAccentClasses(rt::ClassRegistry& registry) {
    declareEngineCues(registry.addCues("PickAccentGameMC", "GameBase"));
    // This table is named again in the picture adds below, the special classes included, which
    // gives them the "say" cue.
    registry.addCues("PickAccentExerciseButton").op("say", &PickAccentExerciseButton::say);
    // For n = 7 this adds PA_Level_7, PickAccentExercise_Letter7 and PickAccentButton_7A to 7C.
    for (int n = 1; n <= LETTERS; ++n) {
        const std::string letter = std::to_string(n);
        registry.add<PickAccentGameMC>("PA_Level_" + letter, "PickAccentGameMC");
        registry.add<PickAccentExercise>("PickAccentExercise_Letter" + letter);
        for (int k = 0; k < 3; ++k)
            registry.add<PickAccentExerciseButton>("PickAccentButton_" + letter + PICTURES[k], "PickAccentExerciseButton");
    }
    // The pictures and props with scripts of their own.
    registry.add("PickAccentButton_1A", [](const rt::ClipInit& init) {
        // The head resets on frame 34, four frames before the stop at 38. A factory is needed
        // because the constructor takes more than the init.
        return std::make_shared<PickAccentButton_1>(init, "headMC_1A", 34, std::initializer_list<int>{1, 38, 52, 78});
    }, "PickAccentExerciseButton");
    registry.add("PickAccentButton_1B", [](const rt::ClipInit& init) {
        // The same four-frame lead as in picture A: reset on 25, stop on 29.
        return std::make_shared<PickAccentButton_1>(init, "headMC_1B", 25, std::initializer_list<int>{1, 29, 42, 68});
    }, "PickAccentExerciseButton");
    // Letters 7, 18 and 20 have a special class for all three pictures, whereas letter 1 has one
    // for A and B only; 1C keeps the plain button.
    for (int k = 0; k < 3; ++k) {
        const std::string picture(1, PICTURES[k]);
        registry.add<PickAccentButton_7>("PickAccentButton_7" + picture, "PickAccentExerciseButton");
        registry.add<PickAccentButton_18>("PickAccentButton_18" + picture, "PickAccentExerciseButton");
        // The vowel is copied into the factory: A gives 1 "ah", B gives 2 "ou" and C gives 3 "ee".
        registry.add("PickAccentButton_20" + picture, [vowel = k + 1](const rt::ClipInit& init) {
            return std::make_shared<PickAccentButton_20>(init, vowel);
        }, "PickAccentExerciseButton");
    }
    registry.add<FallingLeaf>("FallingLeaf");
    // Second add of this name, after the plain exercise from the loop.
    registry.add<PickAccentExercise_Letter19>("PickAccentExercise_Letter19");
    registry.add<Level19_PlaneFlag>("Level19_PlaneFlag");
    int bird = 1;
    // Bird 1 loops at 377, bird 2 at 307 and bird 3 at 420. These lie beyond the last random start
    // frame, 160, so a bird always starts before its loop frame.
    for (int loopFrame : {377, 307, 420})
        registry.add("PA_Level_19Bird" + std::to_string(bird++), [loopFrame](const rt::ClipInit& init) {
            return std::make_shared<PA_Level_19Bird>(init, loopFrame);
        });
}

} // namespace game
