/*
 * Looping to frame 2 passes over frame 1, whose script would draw again.
 */
#include "game/scenery/BookBookmark.hpp"

namespace game {

BookBookmark::BookBookmark(const rt::ClipInit& init) : RandomStartClip(init, 1, 1, 150) { addLoopBack(206, 2); }

} // namespace game
