/*
 * Passes frame 1 as the scripted frame and leaves out the loop-back.
 */
#include "game/scenery/Background28_Plum_Face.hpp"

namespace game {

Background28_Plum_Face::Background28_Plum_Face(const rt::ClipInit& init) : RandomStartClip(init, 1, 1, 50) {}

} // namespace game
