/*
 * Runs timers on the clock that fireDue is given. A started Timer registers itself with the
 * current runtime's TimerScheduler, which fires due timers earliest first, each at most once per
 * tick. Starting, stopping or re-delaying a running timer changes m_generation, which is how
 * fireDue notices that a handler has touched the timer it is firing.
 */
#include "rt/Timer.hpp"

#include "rt/Debug.hpp"
#include "rt/Runtime.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace rt {

namespace {
constexpr double kEpsilon = 1e-6;
}

Timer::Timer(double delayMs, int repeatCount) : m_delay(std::max(0.0, delayMs)), m_repeatCount(repeatCount) {}

// The scheduler holds plain pointers, so a running timer must leave its list before it is freed.
Timer::~Timer() {
    if (m_running)
        if (TimerScheduler* s = scheduler()) s->remove(this);
}

TimerScheduler* Timer::scheduler() const {
    Runtime* rt = Runtime::currentOrNull();
    return rt ? &rt->stage().timers() : nullptr;
}

void Timer::start() {
    if (m_running) return;
    TimerScheduler* s = scheduler();
    if (!s) {
        diag("Timer started without a runtime; it will not fire");
        return;
    }
    // A timer that has used up its repeats counts afresh; one stopped midway carries on from its
    // count.
    if (m_repeatCount > 0 && m_count >= m_repeatCount) m_count = 0;
    m_running = true;
    ++m_generation;
    m_due = s->now() + m_delay;
    // Breaks ties in fireDue: timers due together fire in the order they were started.
    m_order = ++s->m_order;
    s->add(this);
}

void Timer::stop() {
    if (!m_running) return;
    m_running = false;
    ++m_generation;
    if (TimerScheduler* s = scheduler()) s->remove(this);
}

void Timer::reset() {
    stop();
    m_count = 0;
}

void Timer::setDelay(double ms) {
    m_delay = std::max(0.0, ms);
    if (!m_running) return;
    ++m_generation;
    if (TimerScheduler* s = scheduler()) m_due = s->now() + m_delay;
}

std::string Timer::toString() const {
    std::ostringstream o;
    o << "Timer(" << m_delay << " ms, " << (m_running ? "running" : "stopped") << ")";
    return o.str();
}

TimerScheduler::~TimerScheduler() {
    // Timers that outlive the scheduler, and the one-shots it owns, then skip the lookup in their
    // destructors.
    for (Timer* t : m_running) t->m_running = false;
    m_running.clear();
}

void TimerScheduler::add(Timer* timer) {
    if (std::find(m_running.begin(), m_running.end(), timer) == m_running.end()) m_running.push_back(timer);
}

void TimerScheduler::remove(Timer* timer) { std::erase(m_running, timer); }

void TimerScheduler::callLater(double ms, std::function<void()> fn, const Trackable* owner) {
    auto timer = std::make_unique<Timer>(ms, 1);
    Timer* raw = timer.get();
    std::weak_ptr<void> ownerLife = owner ? owner->lifeToken() : std::weak_ptr<void>{};
    // An empty weak_ptr also reads as expired, so this tells having no owner from an owner that
    // has died.
    const bool hasOwner = owner != nullptr;
    raw->listen(Timer::TIMER, nullptr, [this, raw, fn = std::move(fn), ownerLife, hasOwner](Event&) {
        // Take the timer out first: fn may start other work, even another callLater.
        auto it = std::find_if(m_oneShots.begin(), m_oneShots.end(), [&](const auto& t) { return t.get() == raw; });
        std::unique_ptr<Timer> self;
        if (it != m_oneShots.end()) {
            self = std::move(*it);
            m_oneShots.erase(it);
        }
        if (self) self->stop();
        if (!hasOwner || !ownerLife.expired()) fn();
        // self is freed here; the scheduler no longer refers to it.
    });
    m_oneShots.push_back(std::move(timer));
    raw->start();
}

void TimerScheduler::fireDue(double now, std::uint64_t tick) {
    m_now = now;
    for (;;) {
        Timer* next = nullptr;
        // Scanned again after every firing, since a handler may start, stop or free timers.
        for (Timer* t : m_running) {
            if (t->m_firedTick == tick || t->m_due > now + kEpsilon) continue;
            if (!next || t->m_due < next->m_due - kEpsilon ||
                (std::abs(t->m_due - next->m_due) <= kEpsilon && t->m_order < next->m_order))
                next = t;
        }
        if (!next) return;
        Timer* t = next;
        t->m_firedTick = tick;
        const std::uint64_t generation = t->m_generation;
        const double firedDue = t->m_due;
        ++t->m_count;
        const auto life = t->lifeToken();
        Event e(Timer::TIMER);
        t->dispatchEvent(e);
        // life comes first: t may have been freed by its handler and must not be read then.
        if (life.expired() || !t->m_running || t->m_generation != generation) continue;
        if (t->m_repeatCount > 0 && t->m_count >= t->m_repeatCount) {
            t->stop();
            Event done(Timer::TIMER_COMPLETE);
            t->dispatchEvent(done);
        } else {
            // A zero delay must not fire forever inside one tick: it waits for the next.
            t->m_due = firedDue + std::max(t->m_delay, kEpsilon);
        }
    }
}

} // namespace rt
