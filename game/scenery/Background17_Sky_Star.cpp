/*
 * A jump that lands before frame 7 soon reaches another draw.
 */
#include "game/scenery/Background17_Sky_Star.hpp"

namespace game {

Background17_Sky_Star::Background17_Sky_Star(const rt::ClipInit& init) : RandomStartClip(init, 7, 1, 190) {}

} // namespace game
