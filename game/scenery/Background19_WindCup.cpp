/*
 * Both the draw and the loop stay clear of frame 1.
 */
#include "game/scenery/Background19_WindCup.hpp"

namespace game {

Background19_WindCup::Background19_WindCup(const rt::ClipInit& init) : RandomStartClip(init, 1, 3, 102) { addLoopBack(136, 2); }

} // namespace game
