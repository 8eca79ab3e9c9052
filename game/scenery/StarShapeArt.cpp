/*
 * Passes the fixed frame numbers 1, 1 and 150 to the base and adds no behaviour of its own.
 */
#include "game/scenery/StarShapeArt.hpp"

namespace game {

StarShapeArt::StarShapeArt(const rt::ClipInit& init) : RandomStartClip(init, 1, 1, 150) {}

} // namespace game
