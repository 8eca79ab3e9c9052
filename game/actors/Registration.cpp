/*
 * Fills the class registry with the actor, part, head and eye classes, and binds cue names to the
 * methods they run. ActorBase gets the body and face operations, and the 30 character names are
 * then registered as the same type, with "ActorBase" named beside them. HeadBase gets the face
 * operations alone. One template declares these for both types, so a face cue has the same name
 * whether it is aimed at a character or straight at a head.
 */
#include "game/Registration.hpp"

#include <string>
#include <string_view>
#include <utility>

#include "game/actors/ActorBase.hpp"
#include "game/actors/CharacterPartMC.hpp"
#include "game/actors/Cow_Eye_L.hpp"
#include "game/actors/Grasshopper_Eye.hpp"
#include "game/actors/HeadBase.hpp"
#include "game/actors/Tembor_Eye.hpp"
#include "game/actors/Tembor_Eye_L.hpp"
#include "game/actors/Velka_Eye.hpp"
#include "game/actors/Velka_Eye_L.hpp"

namespace game {

namespace {

// The class names of the two children and the 28 animals, in letter order; three keep older
// spellings of their animal (GrashopperActor, RacoonActor, MeetkatActor).
constexpr std::string_view CHARACTER_CLASSES[] = {
    "VelkaActor",      "TemborActor",     "LionActor",     "CowActor",     "DragonActor",  "SnakeActor",
    "GrashopperActor", "PigeonActor",     "GoatActor",     "BearActor",    "WolfActor",    "RacoonActor",
    "GiraffeActor",    "TurtleActor",     "FalconActor",   "ChickActor",   "FrogActor",    "PeacockActor",
    "GazelleActor",    "SpiderActor",     "CrowActor",     "ElephantActor", "ShrimpActor", "DogActor",
    "StorkActor",      "OryxActor",       "MeetkatActor",  "CatActor",     "BatActor",     "CaterpillarActor",
};

// The eye, look, mouth and turn operations, which a character passes to its head.
template <class T>
void declareFaceCues(rt::CueTable& t) {
    // Pairs a cue name with a method that takes no argument; the pointer type makes the compiler
    // refuse any other kind. The template is built for ActorBase and HeadBase, so a method added
    // here must exist on both, or the build fails.
    const std::pair<const char*, void (T::*)()> ops[] = {
        {"closeEyes", &T::closeEyes},     {"openEyes", &T::openEyes},
        {"loopBlinking", &T::loopBlinking}, {"closeEyesHappily", &T::closeEyesHappily},
        {"lookUp", &T::lookUp},           {"lookDown", &T::lookDown},
        {"lookCenter", &T::lookCenter},   {"lookLeft", &T::lookLeft},
        {"lookRight", &T::lookRight},     {"lookUpRight", &T::lookUpRight},
        {"lookUpLeft", &T::lookUpLeft},   {"lookDownRight", &T::lookDownRight},
        {"lookDownLeft", &T::lookDownLeft}, {"talk", &T::talk},
        {"smile", &T::smile},             {"smileBig", &T::smileBig},
        {"sayOh", &T::sayOh},             {"sayOoo", &T::sayOoo},
        {"sayAh", &T::sayAh},             {"sayEee", &T::sayEee},
        {"turnLeft", &T::turnLeft},       {"turnRight", &T::turnRight},
        {"turnCenter", &T::turnCenter},   {"shake", &T::shake},
        {"shakeFacingLeft", &T::shakeFacingLeft},
    };
    for (const auto& [name, fn] : ops) t.op(name, fn);
    // These take a file name, so they cannot sit in the table above, whose pointer type allows no
    // parameter. CueArg::Text declares the argument's kind.
    t.op("say", &T::say, rt::CueArg::Text)
        .op("sayCommon", &T::sayCommon, rt::CueArg::Text)
        .op("sayObject", &T::sayObject, rt::CueArg::Text)
        .op("sayFile", &T::sayFile, rt::CueArg::Text);
}

// The operations every character takes: its body gestures, its face, its tail and sounds.
void declareActorCues(rt::CueTable& t) {
    using A = ActorBase;
    // Body gestures stay out of the shared template because HeadBase has no fall or wave, and
    // building the template for it would fail.
    const std::pair<const char*, void (A::*)()> body[] = {
        {"fall", &A::fall},
        {"wave", &A::wave},
        {"waveRight", &A::waveRight},
        {"waveLeft", &A::waveLeft},
        {"correct", &A::correct},
        {"incorrect", &A::incorrect},
        {"jump", &A::jump},
        {"shiftLeft", &A::shiftLeft},
        {"shiftRight", &A::shiftRight},
        {"wiggle", &A::wiggle},
        {"raiseHands", &A::raiseHands},
        {"hide", &A::hide},
        {"headsUpRight", &A::headsUpRight},
        {"headsUpRightExit", &A::headsUpRightExit},
        {"headsUpLeft", &A::headsUpLeft},
        {"headsUpLeftExit", &A::headsUpLeftExit},
        {"hop", &A::hop},
        {"hopForCaterpillar", &A::hopForCaterpillar},
        {"dip", &A::dip},
        {"headTiltLeft", &A::headTiltLeft},
        {"headTiltLeftExit", &A::headTiltLeftExit},
        {"headTiltRight", &A::headTiltRight},
        {"headTiltRightExit", &A::headTiltRightExit},
        {"leanLeft", &A::leanLeft},
        {"leanRight", &A::leanRight},
        {"pointLeft", &A::pointLeft},
        {"pointRight", &A::pointRight},
        {"welcome", &A::welcome},
        {"cheer", &A::cheer},
        {"talkMove1", &A::talkMove1},
        {"jumpIntoSceneFromSide", &A::jumpIntoSceneFromSide},
        {"jumpIntoSceneFromFarSide", &A::jumpIntoSceneFromFarSide},
        {"pivotLeft", &A::pivotLeft},
        {"pivotRight", &A::pivotRight},
        {"enterScene", &A::enterScene},
        {"loopFloating", &A::loopFloating},
        {"putOnHat", &A::putOnHat},
        {"wagTail", &A::wagTail},
        {"peacockShowHalfFeathers", &A::peacockShowHalfFeathers},
        {"sfxJumpBoing", &A::sfxJumpBoing},
        {"sfxJumpWhoosh", &A::sfxJumpWhoosh},
        {"sfxStandWhoosh", &A::sfxStandWhoosh},
        {"sfxSparkle", &A::sfxSparkle},
    };
    for (const auto& [name, fn] : body) t.op(name, fn);
    // The argument here is declared as a Label, unlike the Text of the say operations, so
    // gotoCustom needs its own line outside the table.
    t.op("gotoCustom", &A::gotoCustom, rt::CueArg::Label);
    // With this call a character answers to the face names too: "jump" comes from the table above,
    // "smile" from the template.
    declareFaceCues<A>(t);
}

} // namespace

void registerActorClasses(rt::ClassRegistry& registry) {
    // The operations are declared once, here, and the characters below refer to this entry by
    // name. "LionActor", for example, is added with the type ActorBase and declares no cues of its
    // own, so a new gesture needs one row in declareActorCues and none per character.
    declareActorCues(registry.add<ActorBase>("ActorBase"));
    // The characters have no code of their own: each is ActorBase under its class name, its
    // stops, loops, head cues and effects the cue sheet of its timeline
    // (content/actors/characters/). The ribbon clips need no class: their cue sheets cue their heads.
    for (std::string_view cls : CHARACTER_CLASSES) registry.add<ActorBase>(std::string(cls), "ActorBase");
    // The part and eye classes are added by name alone, with no cue operations declared for them
    // here.
    registry.add<CharacterPartMC>("CharacterPartMC");
    registry.add<Cow_Eye_L>("Cow_Eye_L");
    registry.add<Grasshopper_Eye>("Grasshopper_Eye");
    // The table that add returns is filled at once. A head gets "smile" and "turnLeft" this way,
    // but not "wave", which is declared for ActorBase only.
    declareFaceCues<HeadBase>(registry.add<HeadBase>("HeadBase"));
    registry.add<Tembor_Eye>("Tembor_Eye");
    registry.add<Tembor_Eye_L>("Tembor_Eye_L");
    registry.add<Velka_Eye>("Velka_Eye");
    registry.add<Velka_Eye_L>("Velka_Eye_L");
}

} // namespace game
