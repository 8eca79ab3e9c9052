#include "game/Registration.hpp"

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

void registerActorClasses(rt::ClassRegistry& registry) {
    registry.add<ActorBase>("ActorBase");
    registry.add<BatActor>("BatActor");
    registry.add<BearActor>("BearActor");
    registry.add<CatActor>("CatActor");
    registry.add<CaterpillarActor>("CaterpillarActor");
    registry.add<CharacterPartMC>("CharacterPartMC");
    registry.add<ChickActor>("ChickActor");
    registry.add<CowActor>("CowActor");
    registry.add<Cow_Eye_L>("Cow_Eye_L");
    registry.add<CrowActor>("CrowActor");
    registry.add<DogActor>("DogActor");
    registry.add<DragonActor>("DragonActor");
    registry.add<ElephantActor>("ElephantActor");
    registry.add<FalconActor>("FalconActor");
    registry.add<FrogActor>("FrogActor");
    registry.add<GazelleActor>("GazelleActor");
    registry.add<GiraffeActor>("GiraffeActor");
    registry.add<GoatActor>("GoatActor");
    registry.add<GrashopperActor>("GrashopperActor");
    registry.add<Grasshopper_Eye>("Grasshopper_Eye");
    registry.add<HeadBase>("HeadBase");
    registry.add<LionActor>("LionActor");
    registry.add<MeetkatActor>("MeetkatActor");
    registry.add<OryxActor>("OryxActor");
    registry.add<PeacockActor>("PeacockActor");
    registry.add<PigeonActor>("PigeonActor");
    registry.add<RacoonActor>("RacoonActor");
    registry.add<RibbonJump3_Tembor>("RibbonJump3_Tembor");
    registry.add<RibbonJump3_Velka>("RibbonJump3_Velka");
    registry.add<ShrimpActor>("ShrimpActor");
    registry.add<SnakeActor>("SnakeActor");
    registry.add<SpiderActor>("SpiderActor");
    registry.add<StorkActor>("StorkActor");
    registry.add<TemborActor>("TemborActor");
    registry.add<Tembor_Eye>("Tembor_Eye");
    registry.add<Tembor_Eye_L>("Tembor_Eye_L");
    registry.add<TurtleActor>("TurtleActor");
    registry.add<VelkaActor>("VelkaActor");
    registry.add<Velka_Eye>("Velka_Eye");
    registry.add<Velka_Eye_L>("Velka_Eye_L");
    registry.add<WolfActor>("WolfActor");
}

} // namespace game
