/*
 * Two dust clips make their random choice at frame 1: one rests on a drawing, the other jumps to a
 * labelled stretch and plays until a stop frame.
 */
#include "game/levels/tracing/VelkaTracingBrushAnimation20_Dust.hpp"

#include "rt/Random.hpp"

namespace game {

VelkaTracingBrushAnimation20_DustARt::VelkaTracingBrushAnimation20_DustARt(const rt::ClipInit& init) : Clip(init) {
    addFrameScript(1, [this] { gotoAndStop(rt::random().integer(2, 5)); });
}

VelkaTracingBrushAnimation20_Dust::VelkaTracingBrushAnimation20_Dust(const rt::ClipInit& init) : Clip(init) {
    addFrameScript(1, [this] { playOneStretch(); });
    // Without these stops a stretch would run on into the frames after it.
    for (int f : STOP_FRAMES) addFrameScript(f, [this] { stop(); });
}

void VelkaTracingBrushAnimation20_Dust::playOneStretch() {
    m_frameNum = rt::random().integer(1, STRETCHES);
    m_frame = "_" + std::to_string(m_frameNum);
    gotoAndPlay(m_frame);
}

} // namespace game
