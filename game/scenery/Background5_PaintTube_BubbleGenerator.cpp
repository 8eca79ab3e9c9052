/*
 * Only supplies the wait bounds; BubbleGeneratorBase runs the timer and the bubbles.
 */
#include "game/scenery/Background5_PaintTube_BubbleGenerator.hpp"

namespace game {

Background5_PaintTube_BubbleGenerator::Background5_PaintTube_BubbleGenerator(const rt::ClipInit& init) : BubbleGeneratorBase(init, 250, 1000) {}

} // namespace game
