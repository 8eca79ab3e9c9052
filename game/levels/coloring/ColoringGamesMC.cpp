/*
 * Builds the coloring clip by handing its init data to ColoringGame.
 */
#include "game/levels/coloring/ColoringGamesMC.hpp"

namespace game {

ColoringGamesMC::ColoringGamesMC(const rt::ClipInit& init) : ColoringGame(init) {}

} // namespace game
