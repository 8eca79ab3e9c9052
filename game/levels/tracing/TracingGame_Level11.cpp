/*
 * Looks up flower and dot under the same index in the base class's lists and tweens the one onto
 * the other.
 */
#include "game/levels/tracing/TracingGame_Level11.hpp"

#include "rt/Debug.hpp"
#include "rt/Random.hpp"
#include "rt/Runtime.hpp"
#include "rt/Stage.hpp"

#include <string>

namespace game {

void TracingGame_Level11::moveFlower(int index) {
    rt::Clip* flower = pieceAt(index);
    rt::Clip* dot = dotAt(index);
    if (!flower || !dot) {
        rt::trace("no flower or dot " + std::to_string(index));
        return;
    }
    // An end angle, not an amount added: a flower at 0 degrees makes one to two turns.
    const double spin = rt::random().real(MIN_SPIN, MAX_SPIN);
    rt::stage().tweens().to(*flower, {.x = dot->x(), .y = dot->y(), .rotation = spin}, {.time = FLIGHT_SECONDS});
}

} // namespace game
