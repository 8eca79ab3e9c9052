#include "game/Registration.hpp"

#include "game/scenery/Background12_Store.hpp"
#include "game/scenery/Background14_Sparkle.hpp"
#include "game/scenery/Background17_Fire_FlameLittle.hpp"
#include "game/scenery/Background17_Fire_FlameLittleShape.hpp"
#include "game/scenery/Background17_Fire_Highlights.hpp"
#include "game/scenery/Background5_PaintTube_Drip.hpp"
#include "game/scenery/Background6_SmokeMC.hpp"
#include "game/scenery/Background7_Snow.hpp"
#include "game/scenery/Background7_WormArt.hpp"
#include "game/scenery/ChickActor_EnterSparkle.hpp"
#include "game/scenery/CloudLoopMC.hpp"
#include "game/scenery/CrystalBallSparkle.hpp"
#include "game/scenery/Flower_Fall.hpp"
#include "game/scenery/RandomStartClip.hpp"
#include "game/scenery/ShootingStar.hpp"
#include "game/scenery/StarFieldBase.hpp"
#include "game/scenery/BubbleGeneratorBase.hpp"
#include "game/scenery/WanderingBubble.hpp"
#include "game/scenery/StarShapeTracing1.hpp"

#include <memory>

namespace game {

namespace {

// Clips that loop from a random frame: at the scripted frame they jump to a frame drawn from
// first..last and play on; where loopFrom is given, that frame jumps back to loopTo and plays on.
struct RandomStart {
    const char* name;
    int scriptedFrame, first, last, loopFrom, loopTo;
};
constexpr RandomStart RANDOM_STARTS[] = {
    {"BookBookmark", 1, 1, 150, 206, 2},          {"StarShapeArt", 1, 1, 150, 0, 0},
    {"Background16_FlagAnimation", 1, 1, 120, 150, 2}, {"Background17_Sky_Star", 7, 1, 190, 0, 0},
    {"Background19_WindCup", 1, 3, 102, 136, 2},  {"Background1_4_Head_Eyes", 1, 1, 40, 0, 0},
    {"Background28_Plum_Face", 1, 1, 50, 0, 0},
};

// Star fields: the star symbol, the range of the stars' final scale and the final alpha's offset.
struct StarField {
    const char* name;
    const char* star;
    double minScale, maxScale, alphaOffset;
};
constexpr StarField STAR_FIELDS[] = {
    {"Background1_Stars", "StarShape", 0.25, 1.0, 0},
    {"Background1_Tracing_Stars", "StarShapeTracing1", 0.5, 1.25, -0.25},
};

// Bubble springs: the wait between two bubbles, in ms.
struct BubbleSpring {
    const char* name;
    double minWaitMs, maxWaitMs;
};
constexpr BubbleSpring BUBBLE_SPRINGS[] = {
    {"Background21_BubbleGenerator", 500, 1750},
    {"Background5_PaintTube_BubbleGenerator", 250, 1000},
};

} // namespace

void registerSceneryClasses(rt::ClassRegistry& registry) {
    for (const RandomStart& r : RANDOM_STARTS)
        registry.add(r.name, [r](const rt::ClipInit& init) {
            return std::make_shared<RandomStartClip>(init, r.scriptedFrame, r.first, r.last, r.loopFrom, r.loopTo);
        });
    for (const StarField& f : STAR_FIELDS)
        registry.add(f.name, [f](const rt::ClipInit& init) {
            return std::make_shared<StarFieldBase>(init, f.star, f.minScale, f.maxScale, f.alphaOffset);
        });
    for (const BubbleSpring& b : BUBBLE_SPRINGS)
        registry.add(b.name, [b](const rt::ClipInit& init) {
            return std::make_shared<BubbleGeneratorBase>(init, b.minWaitMs, b.maxWaitMs);
        });
    // The bubble of letter 21's background, and the one both springs make: they wobble every frame.
    registry.add<WanderingBubble>("Background21_Bubble");
    registry.add<WanderingBubble>("PaintTubeBubble");
    registry.add<Background12_Store>("Background12_Store");
    registry.add<Background14_Sparkle>("Background14_Sparkle");
    registry.add<Background17_Fire_FlameLittle>("Background17_Fire_FlameLittle");
    registry.add<Background17_Fire_FlameLittleShape>("Background17_Fire_FlameLittleShape");
    registry.add<Background17_Fire_Highlights>("Background17_Fire_Highlights");
    registry.add<Background5_PaintTube_Drip>("Background5_PaintTube_Drip");
    registry.add<Background6_SmokeMC>("Background6_SmokeMC");
    registry.add<Background7_Snow>("Background7_Snow");
    registry.add<Background7_WormArt>("Background7_WormArt");
    registry.add<ChickActor_EnterSparkle>("ChickActor_EnterSparkle");
    registry.add<CloudLoopMC>("CloudLoopMC");
    registry.add<CrystalBallSparkle>("CrystalBallSparkle");
    registry.add<Flower_Fall>("Flower_Fall");
    registry.add<ShootingStar>("ShootingStar");
    registry.add<StarShapeTracing1>("StarShapeTracing1");
}

} // namespace game
