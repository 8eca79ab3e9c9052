#include "game/Registration.hpp"

#include "game/actors/ActorBase.hpp"
#include "game/classes/PickAccentExercise.hpp"
#include "game/classes/PickAccentExerciseButton.hpp"
#include "game/classes/PickAccentGameMC.hpp"
#include "game/levels/pick_accent/FallingLeaf.hpp"
#include "game/levels/pick_accent/Level19_PlaneFlag.hpp"
#include "game/levels/pick_accent/PA_Level_19Bird.hpp"
#include "game/levels/pick_accent/PickAccentButton_1.hpp"
#include "game/levels/pick_accent/PickAccentButton_18.hpp"
#include "game/levels/pick_accent/PickAccentButton_20.hpp"
#include "game/levels/pick_accent/PickAccentButton_7.hpp"
#include "game/levels/pick_accent/PickAccentExercise_Letter19.hpp"

#include <memory>
#include <utility>
#include <string>

namespace game {

namespace {
constexpr int LETTERS = 28;
constexpr const char* PICTURES = "ABC";


void declareEngineCues(rt::CueTable& t) {
    using E = PickAccentGameMC;
    const std::pair<const char*, void (E::*)()> ops[] = {
        {"pickAnswer", &E::pickAnswer},           {"stopIfInSkillMode", &E::stopIfInSkillMode},
        {"stopForStoryMode", &E::stopForStoryMode}, {"sayAh", &E::sayAh},
        {"sayOu", &E::sayOu},                     {"sayEe", &E::sayEe},
        {"sayClickCorrect", &E::sayClickCorrect}, {"sayReadyGo", &E::sayReadyGo},
        {"sayCorrect1", &E::sayCorrect1},         {"sayCorrect2", &E::sayCorrect2},
        {"sayGoodJob", &E::sayGoodJob},           {"sayNextExercise", &E::sayNextExercise},
        {"sfxBirdBoing", &E::sfxBirdBoing},       {"sfxRabbitWhoosh", &E::sfxRabbitWhoosh},
        {"sfxCowWhoosh", &E::sfxCowWhoosh},       {"sfxDinnerPlateWhoosh", &E::sfxDinnerPlateWhoosh},
        {"sfxPaintBucketWhoosh", &E::sfxPaintBucketWhoosh}, {"sfxTreeWhoosh", &E::sfxTreeWhoosh},
        {"sfxCornOpen", &E::sfxCornOpen},         {"sfxSparkle", &E::sfxSparkle},
        {"sfxWaterBubble", &E::sfxWaterBubble},   {"sfxProjectorNoise", &E::sfxProjectorNoise},
        {"sfxCameraFlash", &E::sfxCameraFlash},   {"sfxComputerBeep", &E::sfxComputerBeep},
        {"sfxFilmClap", &E::sfxFilmClap},
    };
    for (const auto& [name, fn] : ops) t.op(name, fn);
    t.op("setActor", &E::setActor).op("setExerciseMC", &E::setExerciseMC).slot("A", &E::characterActor, "ActorBase");
}

} // namespace

void registerPickAccentClasses(rt::ClassRegistry& registry) {
    declareEngineCues(registry.addCues("PickAccentGameMC", "GameBase"));
    registry.addCues("PickAccentExerciseButton").op("say", &PickAccentExerciseButton::say);
    for (int n = 1; n <= LETTERS; ++n) {
        const std::string letter = std::to_string(n);
        registry.add<PickAccentGameMC>("PA_Level_" + letter, "PickAccentGameMC");
        registry.add<PickAccentExercise>("PickAccentExercise_Letter" + letter);
        for (int k = 0; k < 3; ++k)
            registry.add<PickAccentExerciseButton>("PickAccentButton_" + letter + PICTURES[k], "PickAccentExerciseButton");
    }
    // The pictures and props with scripts of their own.
    registry.add("PickAccentButton_1A", [](const rt::ClipInit& init) {
        return std::make_shared<PickAccentButton_1>(init, "headMC_1A", 34, std::initializer_list<int>{1, 38, 52, 78});
    }, "PickAccentExerciseButton");
    registry.add("PickAccentButton_1B", [](const rt::ClipInit& init) {
        return std::make_shared<PickAccentButton_1>(init, "headMC_1B", 25, std::initializer_list<int>{1, 29, 42, 68});
    }, "PickAccentExerciseButton");
    for (int k = 0; k < 3; ++k) {
        const std::string picture(1, PICTURES[k]);
        registry.add<PickAccentButton_7>("PickAccentButton_7" + picture, "PickAccentExerciseButton");
        registry.add<PickAccentButton_18>("PickAccentButton_18" + picture, "PickAccentExerciseButton");
        registry.add("PickAccentButton_20" + picture, [vowel = k + 1](const rt::ClipInit& init) {
            return std::make_shared<PickAccentButton_20>(init, vowel);
        }, "PickAccentExerciseButton");
    }
    registry.add<FallingLeaf>("FallingLeaf");
    registry.add<PickAccentExercise_Letter19>("PickAccentExercise_Letter19");
    registry.add<Level19_PlaneFlag>("Level19_PlaneFlag");
    int bird = 1;
    for (int loopFrame : {377, 307, 420})
        registry.add("PA_Level_19Bird" + std::to_string(bird++), [loopFrame](const rt::ClipInit& init) {
            return std::make_shared<PA_Level_19Bird>(init, loopFrame);
        });
}

} // namespace game
