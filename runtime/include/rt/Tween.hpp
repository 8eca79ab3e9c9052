#pragma once

#include "rt/Easing.hpp"
#include "rt/Trackable.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Clip;
class SoundChannel;

enum class TweenProperty { X, Y, ScaleX, ScaleY, Rotation, Alpha };

/// End values of a clip tween; unset properties are not tweened.
struct TweenTo {
    std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
};

struct TweenOptions {
    double time = 0;   // seconds
    double delay = 0;  // seconds
    std::string ease{DEFAULT_EASING};
    std::function<void()> onStart;
    std::function<void()> onComplete;
};

/// Refers to a running or waiting tween; kill() ends it without its completion.
class TweenHandle {
public:
    TweenHandle() = default;
    void kill();
    bool isActive() const;

private:
    friend class Tweener;
    struct State {
        bool dead = false;
    };
    explicit TweenHandle(std::shared_ptr<State> s) : m_state(std::move(s)) {}
    std::weak_ptr<State> m_state;
};

/// Clip tweens on the game clock and sound-volume fades on real time.
/// A new tween of a property takes it from every running or delayed tween of the same clip whose
/// span (from the end of its delay to its end) overlaps its own; a tween left with no property is
/// dropped without completing. A tween reads its start values when its delay ends and lands exactly
/// on its end values; a tween of time 0 without delay applies at once, calling both callbacks.
class Tweener {
public:
    Tweener() = default;
    ~Tweener();
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    TweenHandle to(Clip& clip, const TweenTo& to, TweenOptions options);
    /// Fades a channel's volume over real time (it goes on while the game is paused).
    TweenHandle fadeVolume(const std::shared_ptr<SoundChannel>& channel, double volume, double seconds,
                           std::function<void()> onComplete = nullptr, std::string_view ease = "linear");
    /// Drops every tween of the clip, running or delayed, without completion.
    void removeTweens(const Clip& clip);
    /// Drops one property from the clip's tweens; the other properties run on.
    void removeTweens(const Clip& clip, TweenProperty property);
    /// Drops every clip tween; volume fades go on.
    void removeAllClipTweens();
    bool isTweening(const Clip& clip) const;
    std::size_t clipTweenCount() const;
    std::size_t fadeCount() const;

    /// Game-clock step (the stage calls it on each tick).
    void advanceClipTweens(double nowMs);
    /// Real-time step (the stage calls it on each pass).
    void advanceFades(double realMs);
    void setNow(double nowMs) { m_now = nowMs; }

private:
    struct Prop {
        TweenProperty property;
        double from = 0, to = 0;
    };
    struct ClipTween {
        Weak<Clip> target;
        const Clip* key = nullptr;
        std::vector<Prop> props;
        double start = 0, duration = 0;
        std::string ease;
        bool started = false;
        std::function<void()> onStart, onComplete;
        std::shared_ptr<TweenHandle::State> state;
    };
    struct Fade {
        std::weak_ptr<SoundChannel> channel;
        double from = 0, to = 0, duration = 0, elapsed = 0;
        bool started = false;
        std::string ease;
        std::function<void()> onComplete;
        std::shared_ptr<TweenHandle::State> state;
    };

    static void begin(ClipTween& t);
    static void apply(ClipTween& t, double progress);

    std::vector<std::shared_ptr<ClipTween>> m_tweens;
    std::vector<std::shared_ptr<Fade>> m_fades;
    double m_now = 0;
};

} // namespace rt
