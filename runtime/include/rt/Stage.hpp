#pragma once

#include "rt/Clip.hpp"
#include "rt/Geometry.hpp"
#include "rt/Timer.hpp"
#include "rt/Tween.hpp"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace rt {

/// The top of the display tree, the game clock and the app loop's pass. See docs/runtime.md.
class Stage {
public:
    static constexpr double WIDTH = 1024;
    static constexpr double HEIGHT = 768;
    static constexpr double DEFAULT_FRAME_RATE = 30;
    /// A pass never moves the game clock by more than this (a stalled window does not race).
    static constexpr double MAX_PASS_MS = 100;
    /// Over and out are found along a move this finely (stage units), so a quick stroke raises
    /// them on every clip it crosses, in the order crossed: a dot of 20 units is never jumped.
    static constexpr double POINTER_SWEEP_STEP = 2;

    Stage();
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    /// The stage's own display object: always on the stage, never advances; pointer events that
    /// hit nothing else, and every release, reach its listeners.
    Clip& clip() { return *m_clip; }
    /// Puts the root clip on the stage (it joins and enters its frame); replaces an earlier root.
    void setRoot(Clip::Ptr root);
    Clip* root() const { return m_root.get(); }

    double width() const { return WIDTH; }
    double height() const { return HEIGHT; }
    /// Frames per second; 0 freezes timelines, enter-frame, clip tweens and timers.
    double frameRate() const { return m_frameRate; }
    void setFrameRate(double fps);

    // Clock ------------------------------------------------------------------------------------
    /// Game time in ms; it stands still while the frame rate is 0.
    double time() const { return m_time; }
    /// Real time in ms summed over passes; it runs on while the game is paused.
    double realTime() const { return m_realTime; }
    std::uint64_t tickCount() const { return m_ticks; }
    std::uint64_t passCount() const { return m_passes; }
    /// Changes at the start of every pass and of every further tick within a pass: clips that
    /// entered a frame under the current stamp do not advance in this tick.
    std::uint64_t entryStamp() const { return m_stamp; }
    /// One pass of the app loop: queued events, volume fades by real time, due game ticks, frees,
    /// then the draw callback. The game clock moves by min(realMs, MAX_PASS_MS) when running.
    void pass(double realMs);
    /// Passes of one tick's time each (1000/30 ms) until `ms` of time went by.
    void advance(double ms);
    /// n passes of exactly one tick's time each; at frame rate 0 they still run but nothing ticks.
    void advanceFrames(int n);
    double tickInterval() const;

    // Events from the platform --------------------------------------------------------------------
    /// Runs at the start of the next pass, in order of posting.
    void post(std::function<void()> event);
    std::size_t pendingEvents() const { return m_queue.size(); }
    void postPointerDown(Point stagePoint);
    void postPointerUp(Point stagePoint);
    void postPointerMove(Point stagePoint);
    /// A release that happened outside the window: up anywhere on the stage.
    void postPointerUpOutside();
    /// Delivered now, outside the queue (tests and the queue itself use these). A move, and a
    /// release while pressed, raise over and out along the way from the last pointer position.
    void pointerDown(Point stagePoint);
    void pointerUp(Point stagePoint);
    void pointerMove(Point stagePoint);
    void pointerUpOutside();
    Point pointerPosition() const { return m_pointer; }
    /// The topmost clip that takes pointer input at a stage point; nullptr for the stage itself.
    Clip* hitTest(Point stagePoint);

    // Services of the clock ------------------------------------------------------------------------
    TimerScheduler& timers() { return m_timers; }
    Tweener& tweens() { return m_tweens; }

    /// Called at the start of every pass, before queued events (backends move their work on).
    void addPoller(std::function<void()> poll) { m_pollers.push_back(std::move(poll)); }
    /// Called at the end of every pass (the host draws the window there).
    void setDrawCallback(std::function<void()> draw) { m_draw = std::move(draw); }
    /// Called for each pointer event delivered: its kind and the name of its target.
    void setPointerTrace(std::function<void(std::string_view kind, const Clip* target)> trace) {
        m_pointerTrace = std::move(trace);
    }
    /// Called for each frame label a clip on the stage reaches, before its label event.
    void setLabelTrace(std::function<void(const Clip& clip, std::string_view label, int frame)> trace) {
        m_labelTrace = std::move(trace);
    }

private:
    friend class Clip;

    void tick();
    void runEnterFrame();
    void advanceClips();
    /// The clips of a subtree on the stage that a tick moves on: parents before children,
    /// children bottom-up.
    static void collectAdvancing(Clip& clip, std::vector<Weak<Clip>>& out);
    void dispatchPointer(std::string_view kind, Clip* target, Point p);
    void updateOver(Clip* target, Point p);
    void sweepOver(Point from, Point to);
    void followDrag(Point p);
    void trackEnterFrame(Clip* clip, bool has);
    void startDrag(Clip* clip);
    void stopDrag(Clip* clip);

    Clip::Ptr m_clip;
    Clip::Ptr m_root;
    double m_frameRate = DEFAULT_FRAME_RATE;
    double m_time = 0;
    double m_realTime = 0;
    double m_lastTickTime = 0;
    std::uint64_t m_ticks = 0;
    std::uint64_t m_passes = 0;
    std::uint64_t m_stamp = 0;
    std::deque<std::function<void()>> m_queue;

    Point m_pointer{};
    bool m_pressed = false;
    bool m_pointerKnown = false;  // whether m_pointer is a sample a move may sweep from
    Weak<Clip> m_pressTarget;
    Weak<Clip> m_overTarget;
    Weak<Clip> m_dragged;
    Point m_dragOffset{};
    std::vector<Weak<Clip>> m_enterFrameClips;
    std::vector<Weak<Clip>> m_enterFrameRun;  // room reused by every tick
    std::vector<Weak<Clip>> m_advancing;      // room reused by every tick

    TimerScheduler m_timers;
    Tweener m_tweens;
    std::function<void()> m_draw;
    std::vector<std::function<void()>> m_pollers;
    std::function<void(std::string_view, const Clip*)> m_pointerTrace;
    std::function<void(const Clip&, std::string_view, int)> m_labelTrace;
};

} // namespace rt
