/*
 * Finds a dot by index, reads the worm's number out of the dot's name and tweens that worm onto
 * the dot.
 */
#include "game/levels/tracing/TracingGame_Level8.hpp"

#include "rt/Debug.hpp"
#include "rt/Runtime.hpp"
#include "rt/Stage.hpp"

#include <string>

namespace game {

void TracingGame_Level8::moveWormAtIndex(int index) {
    rt::Clip* dot = dotAt(index);
    if (!dot) {
        rt::trace("no worm dot " + std::to_string(index));
        return;
    }
    const std::string& name = dot->name();
    // "but3" gives piece 3. The size check must come before name[3] is read; an 8 or 9 passes here
    // but pieceAt turns it into nullptr.
    rt::Clip* worm = name.size() > 3 && name[3] >= '0' && name[3] <= '9' ? pieceAt(name[3] - '0') : nullptr;
    if (!worm) {
        rt::trace("no worm for " + name);
        return;
    }
    rt::stage().tweens().to(*worm, {.x = dot->x(), .y = dot->y(), .rotation = dot->rotation() - ROTATION_OFFSET},
                            {.time = FLIGHT_SECONDS});
}

} // namespace game
