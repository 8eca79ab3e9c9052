/*
 * Frame 1 draws a start from 1 to 40; no loop-back is added.
 */
#include "game/scenery/Background1_4_Head_Eyes.hpp"

namespace game {

Background1_4_Head_Eyes::Background1_4_Head_Eyes(const rt::ClipInit& init) : RandomStartClip(init, 1, 1, 40) {}

} // namespace game
