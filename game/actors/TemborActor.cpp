/*
 * Sets up the boy's stops, idle loop, head cues and hat switch, with no animal layout. The head
 * cues fall between the stops at 21 and 87, the hat cues between those at 1575 and 1675.
 */
#include "game/actors/TemborActor.hpp"

#include "game/actors/HeadBase.hpp"

namespace game {

TemborActor::TemborActor(const rt::ClipInit& init) : ActorBase(init) {
    addStops({21,  87,  175, 261, 363, 444, 509, 581,  638,  683,  708,  740,  765, 816,
              834, 862, 874, 889, 901, 916, 943, 970, 1575, 1675, 1738, 1759, 1825});
    addLoopJump(1517, "idleLoop");

    const std::string head(HEAD);
    // Cues come in pairs on one frame because mouth and eyes are set by separate calls.
    addHeadCue(25, head, &HeadBase::sayOh);
    addHeadCue(25, head, &HeadBase::lookDownLeft);
    addHeadCue(39, head, &HeadBase::closeEyes);
    addHeadCue(39, head, &HeadBase::smile);
    addHeadCue(55, head, &HeadBase::lookCenter);
    addHeadCue(55, head, &HeadBase::smileBig);
    addHeadCue(66, head, &HeadBase::lookCenter);
    addHeadCue(66, head, &HeadBase::smile);
    addCue(1583, [this] { setHatAlpha(0); });
    addCue(1638, [this] { setHatAlpha(1); });
}

// Does nothing when the head or its hat is missing.
void TemborActor::setHatAlpha(double alpha) {
    HeadBase* head = headField(HEAD);
    if (!head) return;
    if (rt::Clip* hat = head->childByName("hatMC")) hat->setAlpha(alpha);
}

} // namespace game
