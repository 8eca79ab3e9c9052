/*
 * Fills the girl's timeline at construction with stops, one backward jump and face cues. Each head
 * cue carries the head's name and a HeadBase member, while the two look-up cues call this object.
 */
#include "game/actors/VelkaActor.hpp"

#include "game/actors/HeadBase.hpp"

namespace game {

VelkaActor::VelkaActor(const rt::ClipInit& init) : ActorBase(init) {
    addStops({21,  87,  175, 261, 348, 437, 502, 584, 627, 652,  674,  692,  717,  739,  768,  807,  835,
              847, 862, 874, 889, 916, 943, 970, 998, 1062, 1134, 1206, 1848, 2061, 2082, 2110, 2112});
    // Playback from "idleLoop" turns back at 1804, so it does not run on to the stop at 1848.
    addLoopJump(1804, "idleLoop");

    const std::string head(HEAD);
    // Frames 26 to 67 all lie between the stops at 21 and 87.
    addHeadCue(26, head, &HeadBase::sayOh);
    addHeadCue(26, head, &HeadBase::lookDownRight);
    addHeadCue(40, head, &HeadBase::closeEyes);
    addHeadCue(40, head, &HeadBase::smile);
    addHeadCue(56, head, &HeadBase::smileBig);
    addHeadCue(56, head, &HeadBase::lookCenter);
    addHeadCue(67, head, &HeadBase::lookCenter);
    addHeadCue(67, head, &HeadBase::smile);
    addCue(610, [this] { lookUpRight(); });
    addCue(675, [this] { lookUpLeft(); });
    addHeadCue(1077, head, &HeadBase::smileBig);
    addHeadCue(1083, head, &HeadBase::closeEyes);
    addHeadCue(1099, head, &HeadBase::loopBlinking);
    addHeadCue(1107, head, &HeadBase::smile);
}

} // namespace game
