/*
 * Frame 1 draws a look from 1 to LOOKS and stops there.
 */
#include "game/levels/tracing/VelkaTracingLeaf.hpp"

#include "rt/Random.hpp"

namespace game {

VelkaTracingLeaf::VelkaTracingLeaf(const rt::ClipInit& init) : Clip(init) {
    addFrameScript(1, [this] { gotoAndStop(rt::random().integer(1, LOOKS)); });
}

} // namespace game
