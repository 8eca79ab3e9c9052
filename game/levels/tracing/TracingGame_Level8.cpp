#include "game/levels/tracing/TracingGame_Level8.hpp"

#include "rt/Debug.hpp"
#include "rt/Event.hpp"
#include "rt/Runtime.hpp"
#include "rt/Stage.hpp"

#include <string>

namespace game {

TracingGame_Level8::TracingGame_Level8(const rt::ClipInit& init) : TracingExercise(init) {
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &TracingGame_Level8::onFirstShown);
}

void TracingGame_Level8::onFirstShown(rt::Event&) {
    if (m_listed) return;
    m_listed = true;
    for (int i = 0; i < PAIRS; ++i) {
        m_dots[std::size_t(i)] = childByName("but" + std::to_string(i));
        m_worms[std::size_t(i)] = childByName("w" + std::to_string(i));
    }
}

void TracingGame_Level8::moveWormAtIndex(int index) {
    if (index < 0 || index >= PAIRS) {
        rt::trace("no worm dot " + std::to_string(index));
        return;
    }
    rt::Clip* dot = m_dots[std::size_t(index)].get();
    if (!dot) {
        rt::trace("no worm dot " + std::to_string(index));
        return;
    }
    const std::string& name = dot->name();
    const int worm = name.size() > 3 && name[3] >= '0' && name[3] <= '9' ? name[3] - '0' : -1;
    rt::Clip* target = worm >= 0 && worm < PAIRS ? m_worms[std::size_t(worm)].get() : nullptr;
    if (!target) {
        rt::trace("no worm for " + name);
        return;
    }
    rt::stage().tweens().to(*target, {.x = dot->x(), .y = dot->y(), .rotation = dot->rotation() - ROTATION_OFFSET},
                            {.time = FLIGHT_SECONDS});
}

} // namespace game
