#include "game/levels/intro/Intro3_Background_Chandelier_Flicker.hpp"

#include "rt/Random.hpp"

#include <algorithm>

namespace game {

Intro3_Background_Chandelier_Flicker::Intro3_Background_Chandelier_Flicker(const rt::ClipInit& init) : Clip(init) {
    addFrameScript(1, [this] { gotoRandomStart(); });
    for (int frame : DRAW_FRAMES) addFrameScript(frame, [this] { gotoRandom(); });
}

int Intro3_Background_Chandelier_Flicker::startFrameFor(double draw, int frameCount) {
    // floor(r x N) + 1 lies in 1..N for every r in [0, 1); rounding r x N up would give frame 0 for r = 0.
    return std::clamp(int(draw * frameCount) + 1, 1, frameCount);
}

int Intro3_Background_Chandelier_Flicker::targetFor(double draw) {
    const int last = int(TARGETS.size()) - 1;
    return TARGETS[std::size_t(std::clamp(int(draw * double(TARGETS.size())), 0, last))];
}

void Intro3_Background_Chandelier_Flicker::gotoRandom() { gotoAndPlay(targetFor(rt::random().real())); }

void Intro3_Background_Chandelier_Flicker::gotoRandomStart() {
    gotoAndPlay(startFrameFor(rt::random().real(), totalFrames()));
}

} // namespace game
