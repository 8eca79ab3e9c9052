#include "game/Registration.hpp"

#include <utility>

#include "game/actors/ActorBase.hpp"
#include "game/actors/BatActor.hpp"
#include "game/actors/BearActor.hpp"
#include "game/actors/CatActor.hpp"
#include "game/actors/CaterpillarActor.hpp"
#include "game/actors/CharacterPartMC.hpp"
#include "game/actors/ChickActor.hpp"
#include "game/actors/CowActor.hpp"
#include "game/actors/Cow_Eye_L.hpp"
#include "game/actors/CrowActor.hpp"
#include "game/actors/DogActor.hpp"
#include "game/actors/DragonActor.hpp"
#include "game/actors/ElephantActor.hpp"
#include "game/actors/FalconActor.hpp"
#include "game/actors/FrogActor.hpp"
#include "game/actors/GazelleActor.hpp"
#include "game/actors/GiraffeActor.hpp"
#include "game/actors/GoatActor.hpp"
#include "game/actors/GrashopperActor.hpp"
#include "game/actors/Grasshopper_Eye.hpp"
#include "game/actors/HeadBase.hpp"
#include "game/actors/LionActor.hpp"
#include "game/actors/MeetkatActor.hpp"
#include "game/actors/OryxActor.hpp"
#include "game/actors/PeacockActor.hpp"
#include "game/actors/PigeonActor.hpp"
#include "game/actors/RacoonActor.hpp"
#include "game/actors/RibbonJump3_Tembor.hpp"
#include "game/actors/RibbonJump3_Velka.hpp"
#include "game/actors/ShrimpActor.hpp"
#include "game/actors/SnakeActor.hpp"
#include "game/actors/SpiderActor.hpp"
#include "game/actors/StorkActor.hpp"
#include "game/actors/TemborActor.hpp"
#include "game/actors/Tembor_Eye.hpp"
#include "game/actors/Tembor_Eye_L.hpp"
#include "game/actors/TurtleActor.hpp"
#include "game/actors/VelkaActor.hpp"
#include "game/actors/Velka_Eye.hpp"
#include "game/actors/Velka_Eye_L.hpp"
#include "game/actors/WolfActor.hpp"

namespace game {

namespace {

// The eye, look, mouth and turn operations, which a character passes to its head.
template <class T>
void declareFaceCues(rt::CueTable& t) {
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
    t.op("say", &T::say, rt::CueArg::Text)
        .op("sayCommon", &T::sayCommon, rt::CueArg::Text)
        .op("sayObject", &T::sayObject, rt::CueArg::Text)
        .op("sayFile", &T::sayFile, rt::CueArg::Text);
}

// The operations every character takes: its body gestures, its face, its tail and sounds.
void declareActorCues(rt::CueTable& t) {
    using A = ActorBase;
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
    t.op("gotoCustom", &A::gotoCustom, rt::CueArg::Label);
    declareFaceCues<A>(t);
}

} // namespace

void registerActorClasses(rt::ClassRegistry& registry) {
    declareActorCues(registry.add<ActorBase>("ActorBase"));
    // Every character takes the operations of ActorBase.
    registry.add<BatActor>("BatActor", "ActorBase");
    registry.add<BearActor>("BearActor", "ActorBase");
    registry.add<CatActor>("CatActor", "ActorBase");
    registry.add<CaterpillarActor>("CaterpillarActor", "ActorBase");
    registry.add<CharacterPartMC>("CharacterPartMC");
    registry.add<ChickActor>("ChickActor", "ActorBase");
    registry.add<CowActor>("CowActor", "ActorBase");
    registry.add<Cow_Eye_L>("Cow_Eye_L");
    registry.add<CrowActor>("CrowActor", "ActorBase");
    registry.add<DogActor>("DogActor", "ActorBase");
    registry.add<DragonActor>("DragonActor", "ActorBase");
    registry.add<ElephantActor>("ElephantActor", "ActorBase");
    registry.add<FalconActor>("FalconActor", "ActorBase");
    registry.add<FrogActor>("FrogActor", "ActorBase");
    registry.add<GazelleActor>("GazelleActor", "ActorBase");
    registry.add<GiraffeActor>("GiraffeActor", "ActorBase");
    registry.add<GoatActor>("GoatActor", "ActorBase");
    registry.add<GrashopperActor>("GrashopperActor", "ActorBase");
    registry.add<Grasshopper_Eye>("Grasshopper_Eye");
    declareFaceCues<HeadBase>(registry.add<HeadBase>("HeadBase"));
    registry.add<LionActor>("LionActor", "ActorBase");
    registry.add<MeetkatActor>("MeetkatActor", "ActorBase");
    registry.add<OryxActor>("OryxActor", "ActorBase");
    registry.add<PeacockActor>("PeacockActor", "ActorBase");
    registry.add<PigeonActor>("PigeonActor", "ActorBase");
    registry.add<RacoonActor>("RacoonActor", "ActorBase");
    registry.add<RibbonJump3_Tembor>("RibbonJump3_Tembor");
    registry.add<RibbonJump3_Velka>("RibbonJump3_Velka");
    registry.add<ShrimpActor>("ShrimpActor", "ActorBase");
    registry.add<SnakeActor>("SnakeActor", "ActorBase");
    registry.add<SpiderActor>("SpiderActor", "ActorBase");
    registry.add<StorkActor>("StorkActor", "ActorBase");
    registry.add<TemborActor>("TemborActor", "ActorBase");
    registry.add<Tembor_Eye>("Tembor_Eye");
    registry.add<Tembor_Eye_L>("Tembor_Eye_L");
    registry.add<TurtleActor>("TurtleActor", "ActorBase");
    registry.add<VelkaActor>("VelkaActor", "ActorBase");
    registry.add<Velka_Eye>("Velka_Eye");
    registry.add<Velka_Eye_L>("Velka_Eye_L");
    registry.add<WolfActor>("WolfActor", "ActorBase");
}

} // namespace game
