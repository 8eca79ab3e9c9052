/*
 * Fills the class registry for the tracing activity. The engine's cues come first and the level
 * clips are bound to them; then come the exercise clips, which share a base table and in some
 * cases add a cue of their own; the thrown pieces and effects follow. Where one class serves
 * several clips with different settings, a small helper builds a factory that carries the
 * settings. Between them, the exercise adds cover the numbers 1 to 28 once each, so a number moved
 * to another class must leave its old list.
 */
#include "game/Registration.hpp"

#include "game/actors/ActorBase.hpp"
#include "game/classes/TracingExercise.hpp"
#include "game/classes/SoundFX.hpp"
#include "game/classes/TracingGameMC.hpp"
#include "game/classes/VoiceOver.hpp"
#include "game/levels/tracing/LilyPadLeafDrop.hpp"
#include "game/levels/tracing/StarShape_Tracing.hpp"
#include "game/levels/tracing/TGLevel19_Plane.hpp"
#include "game/levels/tracing/TracingCakeFrostingDotBlue.hpp"
#include "game/levels/tracing/TracingChalkExercise.hpp"
#include "game/levels/tracing/TracingGame_Level11.hpp"
#include "game/levels/tracing/TracingGame_Level5_FallingLeaf.hpp"
#include "game/levels/tracing/TracingGame_Level8.hpp"
#include "game/levels/tracing/TracingPuff.hpp"
#include "game/levels/tracing/TracingThrownPiece.hpp"
#include "game/levels/tracing/VelkaTracingBrushAnimation20_Dust.hpp"
#include "game/levels/tracing/VelkaTracingCornShapeShadow.hpp"
#include "game/levels/tracing/VelkaTracingLeaf.hpp"
#include "game/levels/tracing/WandSparkleBurst.hpp"
#include "game/levels/tracing/Worm.hpp"

#include <memory>
#include <string>

namespace game {

namespace {

// Registers a class whose constructor takes settings after the init. T must be constructible from
// the init followed by the arguments, in that order.
template <class T, class... Args>
void addWith(rt::ClassRegistry& registry, std::string name, Args... args) {
    // The arguments are captured by copy, since the factory is called after this function has
    // returned. Each call makes a new object from the same settings.
    registry.add(std::move(name), [args...](const rt::ClipInit& init) { return std::make_shared<T>(init, args...); });
}

} // namespace

// Cues that name TracingGameMC run on the level clip; the others go straight to the voice and
// sound players.
void registerTracingClasses(rt::ClassRegistry& registry) {
    // The 28 levels are cue sheets on the engine; they add no code of their own.
    ActivityEngine::declareSlots(registry.addCues("TracingGameMC", "GameBase"), "VTA")
        .op("setActors", &TracingGameMC::setActors)
        .op("sayVelkasTurnVoiceOver", &VoiceOver::tracingVelkasTurn)
        .op("sayTemborsTurnVoiceOver", &VoiceOver::tracingTemborsTurn)
        .op("sayVelkasTurnAlternateVoiceOver", &VoiceOver::tracingVelkasTurnAlternate)
        .op("sayCharacterInstructions", &TracingGameMC::sayCharacterInstructions)
        .op("sayCongratulations", &TracingGameMC::sayCongratulations)
        .op("sfxTrampolineBoing", &SoundFX::boing2)
        .op("sfxJetWhoosh1", &SoundFX::whooshBig1)
        .op("sfxJetWhoosh2", &SoundFX::whooshBig2)
        .op("sfxJetWhoosh3", &SoundFX::whooshBig3)
        .op("sfxMouseClick", &SoundFX::mouseClick);
    // These names have an underscore before the number, unlike the exercise names
    // TracingGame_Level4 and up.
    for (int letter = 1; letter <= 28; ++letter)
        registry.add<TracingGameMC>("TG_Level_" + std::to_string(letter), "TracingGameMC");
    // The two flying actors need no class of their own, so the shared actor class is used as it
    // is.
    registry.add<ActorBase>("TracingGame1_VelkaFlying", "ActorBase");
    registry.add<ActorBase>("TracingGame1_TemborFlying", "ActorBase");

    // Exercise clips: their art steps are cues of their own timelines.
    registry.addCues("TracingExercise");
    // The exercises that add no cue here: 1 to 3 under TG names, then 4 to 7, 9, 10 and 28.
    for (const char* name : {"TG_1_Exercise", "TG_2_Exercise", "TG_3_Exercise", "TracingGame_Level4",
                             "TracingGame_Level5", "TracingGame_Level6", "TracingGame_Level7", "TracingGame_Level9",
                             "TracingGame_Level10", "TracingGame_Level28"})
        registry.add<TracingExercise>(name, "TracingExercise");
    // The add returns something that takes cues, so a cue used by one exercise can be declared
    // right on it.
    registry.add<TracingGame_Level8>("TracingGame_Level8", "TracingExercise")
        .op("moveWormAtIndex", &TracingGame_Level8::moveWormAtIndex);
    // Like letter 8, this exercise builds on the shared table and adds one cue.
    registry.add<TracingGame_Level11>("TracingGame_Level11", "TracingExercise")
        .op("moveFlower", &TracingGame_Level11::moveFlower);
    // Declared once for the 16 chalk exercises, 12 to 27; it names TracingExercise as its base
    // table, so the link between the tables runs through both names.
    registry.addCues("TracingChalkExercise", "TracingExercise").op("moveChalk", &TracingChalkExercise::moveChalk);
    for (int letter = 12; letter <= 27; ++letter)
        registry.add<TracingChalkExercise>("TracingGame_Level" + std::to_string(letter), "TracingChalkExercise");

    // Thrown pieces and small effects.
    addWith<TracingThrownPiece>(registry, "VelkaTracingCornShape", TracingThrownPiece::CORN);
    // The two corn shapes share one class and differ only in the settings passed; the seeds work
    // the same way.
    addWith<TracingThrownPiece>(registry, "VelkaTracingCornShape_v2", TracingThrownPiece::CORN_V2);
    addWith<TracingThrownPiece>(registry, "VelkaTracingSeedShape", TracingThrownPiece::SEED);
    addWith<TracingThrownPiece>(registry, "VelkaTracingSeedShapev2", TracingThrownPiece::SEED_V2);
    // The shadows have two separate classes instead of one with settings.
    registry.add<VelkaTracingCornShapeShadow>("VelkaTracingCornShapeShadow");
    registry.add<VelkaTracingCornShapeShadow_V2>("VelkaTracingCornShapeShadow_V2");
    registry.add<VelkaTracingLeaf>("VelkaTracingLeaf");
    registry.add<TracingCakeFrostingDotBlue>("TracingCakeFrostingDotBlue");
    registry.add<TracingGame_Level5_FallingLeaf>("TracingGame_Level5_FallingLeaf");
    registry.add<StarShape_Tracing>("StarShape_Tracing");
    registry.add<Worm>("Worm");

    // Animation effects and the planes of letter 19.
    registry.add<VelkaTracingBrushAnimation20_DustARt>("VelkaTracingBrushAnimation20_DustARt");
    registry.add<VelkaTracingBrushAnimation20_Dust>("VelkaTracingBrushAnimation20_Dust");
    // Smoke and ink are the same puff, told apart by the scale constant they are given.
    addWith<TracingPuff>(registry, "VelkaTracingPlaneAnimation19_Smoke", TracingPuff::SMOKE_SCALE);
    addWith<TracingPuff>(registry, "VelkaTracingPlaneAnimation21_Ink", TracingPuff::INK_SCALE);
    // The big and small light bursts likewise share a class.
    addWith<WandSparkleBurst>(registry, "VelkaTracingWandAnimation14_LightBig", WandSparkleBurst::BIG);
    addWith<WandSparkleBurst>(registry, "VelkaTracingWandAnimation14_Light", WandSparkleBurst::SMALL);
    // The rise, the time and the scaling of the drop all come from this one setting.
    addWith<LilyPadLeafDrop>(registry, "VelkaTracingWandLilliPadAnimation15_LeafFall", LilyPadLeafDrop::LEAF_FALL);
    addWith<LilyPadLeafDrop>(registry, "VelkaTracingWandLilliPadAnimation15_Leaf", LilyPadLeafDrop::LEAF);
    // Only the crow passes true, so only its pilot can be hidden when the plane is small.
    addWith<TGLevel19_Plane>(registry, "TGLevel19_Plane_Crow", true);
    addWith<TGLevel19_Plane>(registry, "TGLevel19_Plane_Velka", false);
    addWith<TGLevel19_Plane>(registry, "TGLevel19_Plane_Tembor", false);
}

} // namespace game
