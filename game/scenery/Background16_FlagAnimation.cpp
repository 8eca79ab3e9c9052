/*
 * The loop returns to frame 2, past the random draw at frame 1.
 */
#include "game/scenery/Background16_FlagAnimation.hpp"

namespace game {

Background16_FlagAnimation::Background16_FlagAnimation(const rt::ClipInit& init) : RandomStartClip(init, 1, 1, 120) { addLoopBack(150, 2); }

} // namespace game
