#include "game/Registration.hpp"

#include "game/scenery/Background12_Store.hpp"
#include "game/scenery/Background14_Sparkle.hpp"
#include "game/scenery/Background16_FlagAnimation.hpp"
#include "game/scenery/Background17_Fire_FlameLittle.hpp"
#include "game/scenery/Background17_Fire_FlameLittleShape.hpp"
#include "game/scenery/Background17_Fire_Highlights.hpp"
#include "game/scenery/Background17_Sky_Star.hpp"
#include "game/scenery/Background19_WindCup.hpp"
#include "game/scenery/Background1_4_Head_Eyes.hpp"
#include "game/scenery/Background1_Stars.hpp"
#include "game/scenery/Background1_Tracing_Stars.hpp"
#include "game/scenery/Background21_Bubble.hpp"
#include "game/scenery/Background21_BubbleGenerator.hpp"
#include "game/scenery/Background28_Plum_Face.hpp"
#include "game/scenery/Background5_PaintTube_BubbleGenerator.hpp"
#include "game/scenery/Background5_PaintTube_Drip.hpp"
#include "game/scenery/Background6_SmokeMC.hpp"
#include "game/scenery/Background7_Snow.hpp"
#include "game/scenery/Background7_WormArt.hpp"
#include "game/scenery/BookBookmark.hpp"
#include "game/scenery/ChickActor_EnterSparkle.hpp"
#include "game/scenery/CloudLoopMC.hpp"
#include "game/scenery/CrystalBallSparkle.hpp"
#include "game/scenery/Flower_Fall.hpp"
#include "game/scenery/PaintTubeBubble.hpp"
#include "game/scenery/ShootingStar.hpp"
#include "game/scenery/StarShapeArt.hpp"
#include "game/scenery/StarShapeTracing1.hpp"

namespace game {

void registerSceneryClasses(rt::ClassRegistry& registry) {
    registry.add<Background12_Store>("Background12_Store");
    registry.add<Background14_Sparkle>("Background14_Sparkle");
    registry.add<Background16_FlagAnimation>("Background16_FlagAnimation");
    registry.add<Background17_Fire_FlameLittle>("Background17_Fire_FlameLittle");
    registry.add<Background17_Fire_FlameLittleShape>("Background17_Fire_FlameLittleShape");
    registry.add<Background17_Fire_Highlights>("Background17_Fire_Highlights");
    registry.add<Background17_Sky_Star>("Background17_Sky_Star");
    registry.add<Background19_WindCup>("Background19_WindCup");
    registry.add<Background1_4_Head_Eyes>("Background1_4_Head_Eyes");
    registry.add<Background1_Stars>("Background1_Stars");
    registry.add<Background1_Tracing_Stars>("Background1_Tracing_Stars");
    registry.add<Background21_Bubble>("Background21_Bubble");
    registry.add<Background21_BubbleGenerator>("Background21_BubbleGenerator");
    registry.add<Background28_Plum_Face>("Background28_Plum_Face");
    registry.add<Background5_PaintTube_BubbleGenerator>("Background5_PaintTube_BubbleGenerator");
    registry.add<Background5_PaintTube_Drip>("Background5_PaintTube_Drip");
    registry.add<Background6_SmokeMC>("Background6_SmokeMC");
    registry.add<Background7_Snow>("Background7_Snow");
    registry.add<Background7_WormArt>("Background7_WormArt");
    registry.add<BookBookmark>("BookBookmark");
    registry.add<ChickActor_EnterSparkle>("ChickActor_EnterSparkle");
    registry.add<CloudLoopMC>("CloudLoopMC");
    registry.add<CrystalBallSparkle>("CrystalBallSparkle");
    registry.add<Flower_Fall>("Flower_Fall");
    registry.add<PaintTubeBubble>("PaintTubeBubble");
    registry.add<ShootingStar>("ShootingStar");
    registry.add<StarShapeArt>("StarShapeArt");
    registry.add<StarShapeTracing1>("StarShapeTracing1");
}

} // namespace game
