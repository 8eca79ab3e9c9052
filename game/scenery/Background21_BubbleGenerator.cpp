/*
 * Only passes the wait bounds to BubbleGeneratorBase, which does the work.
 */
#include "game/scenery/Background21_BubbleGenerator.hpp"

namespace game {

Background21_BubbleGenerator::Background21_BubbleGenerator(const rt::ClipInit& init) : BubbleGeneratorBase(init, 500, 1750) {}

} // namespace game
