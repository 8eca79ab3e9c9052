/*
 * Adds a stop to the last frame of each labelled stretch of a clip.
 */
#include "game/actors/StretchHolds.hpp"

#include <set>

namespace game {

void holdAtStretchEnds(rt::Clip& clip) {
    std::set<int> labelled;
    for (const auto& l : clip.labels()) labelled.insert(l.frame);
    const int total = clip.totalFrames();
    for (int f = 1; f <= total; ++f) {
        // With labels at 1 and 10 in a clip of 20 frames, the stops land on 9 and 20.
        if (f == total || labelled.count(f + 1)) clip.addFrameScript(f, [&clip] { clip.stop(); });
    }
}

} // namespace game
