#include "game/levels/tracing/TracingGame_Level11.hpp"

#include "rt/Debug.hpp"
#include "rt/Event.hpp"
#include "rt/Random.hpp"
#include "rt/Runtime.hpp"
#include "rt/Stage.hpp"

#include <string>

namespace game {

TracingGame_Level11::TracingGame_Level11(const rt::ClipInit& init) : TracingExercise(init) {
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &TracingGame_Level11::onFirstShown);
}

void TracingGame_Level11::onFirstShown(rt::Event&) {
    if (m_listed) return;
    m_listed = true;
    for (int i = 0; i < PAIRS; ++i) {
        m_flowers[std::size_t(i)] = childByName("flower" + std::to_string(i));
        m_dots[std::size_t(i)] = childByName("but" + std::to_string(i));
    }
}

void TracingGame_Level11::moveFlower(int index) {
    rt::Clip* flower = index >= 0 && index < PAIRS ? m_flowers[std::size_t(index)].get() : nullptr;
    rt::Clip* dot = index >= 0 && index < PAIRS ? m_dots[std::size_t(index)].get() : nullptr;
    if (!flower || !dot) {
        rt::trace("no flower or dot " + std::to_string(index));
        return;
    }
    const double spin = rt::random().real(MIN_SPIN, MAX_SPIN);
    rt::stage().tweens().to(*flower, {.x = dot->x(), .y = dot->y(), .rotation = spin}, {.time = FLIGHT_SECONDS});
}

} // namespace game
