#pragma once

#include "rt/EventDispatcher.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class TimerScheduler;

/// A one-shot or repeating timer on the game clock. It fires on game ticks, so it waits while the
/// frame rate is 0. Starting a running timer changes nothing; setting the delay of a running timer
/// starts its wait anew (also from its own tick); a timer that has completed can start again.
class Timer : public EventDispatcher {
public:
    static constexpr std::string_view TIMER = "timer";
    static constexpr std::string_view TIMER_COMPLETE = "timerComplete";

    /// repeatCount 0 repeats until stopped; 1 is a one-shot.
    explicit Timer(double delayMs, int repeatCount = 0);
    ~Timer() override;

    void start();
    void stop();
    /// Stops and sets the count of ticks back to 0.
    void reset();
    bool isRunning() const { return m_running; }
    double delay() const { return m_delay; }
    void setDelay(double ms);
    int repeatCount() const { return m_repeatCount; }
    void setRepeatCount(int n) { m_repeatCount = n; }
    /// Ticks fired since the last start from zero.
    int currentCount() const { return m_count; }
    /// "Timer(<delay> ms, running|stopped)".
    std::string toString() const;

private:
    friend class TimerScheduler;
    TimerScheduler* scheduler() const;

    double m_delay;
    int m_repeatCount;
    int m_count = 0;
    bool m_running = false;
    double m_due = 0;
    std::uint64_t m_order = 0;
    std::uint64_t m_generation = 0;
    std::uint64_t m_firedTick = ~std::uint64_t(0);
};

/// Fires due timers on each game tick: earliest due first, ties in the order they were started.
class TimerScheduler {
public:
    TimerScheduler() = default;
    ~TimerScheduler();
    TimerScheduler(const TimerScheduler&) = delete;
    TimerScheduler& operator=(const TimerScheduler&) = delete;

    /// Calls fn once after ms of game time. With an owner the call is dropped if the owner is gone
    /// by then; without one it runs whatever happened to the clip that asked for it.
    void callLater(double ms, std::function<void()> fn, const Trackable* owner = nullptr);
    /// Fires every timer due at game time `now` (each at most once per tick).
    void fireDue(double now, std::uint64_t tick);
    std::size_t runningCount() const { return m_running.size(); }
    /// The game time timers read when they start (set by the stage).
    double now() const { return m_now; }
    void setNow(double now) { m_now = now; }

private:
    friend class Timer;
    void add(Timer* timer);
    void remove(Timer* timer);

    std::vector<Timer*> m_running;
    std::vector<std::unique_ptr<Timer>> m_oneShots;
    std::uint64_t m_order = 0;
    double m_now = 0;
};

} // namespace rt
