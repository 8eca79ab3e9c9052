/*
 * Moves clip properties and sound volumes towards targets over time. Clip tweens follow the
 * absolute time given to advanceClipTweens, while fades add up the real milliseconds given to
 * advanceFades. Finishing, killing or replacing either one sets a dead flag in its state, which a
 * TweenHandle watches without owning, and dead entries are erased from the lists afterwards. Both
 * advance loops walk a copy of their list, so callbacks may add or remove entries.
 */
#include "rt/Tween.hpp"

#include "rt/Clip.hpp"
#include "rt/Debug.hpp"
#include "rt/Sound.hpp"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

constexpr double kEpsilon = 1e-9;

double read(const Clip& c, TweenProperty p) {
    switch (p) {
    case TweenProperty::X: return c.x();
    case TweenProperty::Y: return c.y();
    case TweenProperty::ScaleX: return c.scaleX();
    case TweenProperty::ScaleY: return c.scaleY();
    case TweenProperty::Rotation: return c.rotation();
    case TweenProperty::Alpha: return c.alpha();
    }
    return 0;
}

void write(Clip& c, TweenProperty p, double v) {
    switch (p) {
    case TweenProperty::X: c.setX(v); break;
    case TweenProperty::Y: c.setY(v); break;
    case TweenProperty::ScaleX: c.setScaleX(v); break;
    case TweenProperty::ScaleY: c.setScaleY(v); break;
    case TweenProperty::Rotation: c.setRotation(v); break;
    case TweenProperty::Alpha: c.setAlpha(v); break;
    }
}

// Runs when a tween or fade is made, so an unknown name is reported once and not on every step.
std::string checkedEase(std::string_view name) {
    if (isEasing(name)) return std::string(name);
    diag("tween: unknown easing '" + std::string(name) + "', using " + std::string(DEFAULT_EASING));
    return std::string(DEFAULT_EASING);
}

} // namespace

void TweenHandle::kill() {
    if (auto s = m_state.lock()) s->dead = true;
}

// Also false once the tween has been freed, as the state goes with it.
bool TweenHandle::isActive() const {
    auto s = m_state.lock();
    return s && !s->dead;
}

Tweener::~Tweener() = default;

// Start values are read when the tween begins, not when it is requested, so a delayed tween sets
// out from wherever the clip is by then.
void Tweener::begin(ClipTween& t) {
    t.started = true;
    if (Clip* c = t.target.get())
        for (auto& p : t.props) p.from = read(*c, p.property);
}

void Tweener::apply(ClipTween& t, double progress) {
    Clip* c = t.target.get();
    if (!c) return;
    const double e = progress >= 1 ? 1 : ease(t.ease, progress);
    // The end writes the target itself, so neither rounding nor the easing curve can leave the
    // clip slightly off.
    for (const auto& p : t.props) write(*c, p.property, progress >= 1 ? p.to : p.from + (p.to - p.from) * e);
}

// Builds the tween, takes its properties away from overlapping tweens of the same clip, and starts
// it at once if there is no delay. Options are in seconds, spans in milliseconds: delay 0.5 and
// time 2 at now = 1000 give a span from 1500 to 3500.
TweenHandle Tweener::to(Clip& clip, const TweenTo& to, TweenOptions options) {
    auto t = std::make_shared<ClipTween>();
    t->target = Weak<Clip>(&clip);
    t->key = &clip;
    auto add = [&](const std::optional<double>& v, TweenProperty p) {
        // The 0 is only a placeholder until begin reads the real start value.
        if (v) t->props.push_back({p, 0, *v});
    };
    add(to.x, TweenProperty::X);
    add(to.y, TweenProperty::Y);
    add(to.scaleX, TweenProperty::ScaleX);
    add(to.scaleY, TweenProperty::ScaleY);
    add(to.rotation, TweenProperty::Rotation);
    add(to.alpha, TweenProperty::Alpha);
    t->start = m_now + std::max(0.0, options.delay) * 1000;
    t->duration = std::max(0.0, options.time) * 1000;
    t->ease = checkedEase(options.ease);
    t->onStart = std::move(options.onStart);
    t->onComplete = std::move(options.onComplete);
    t->state = std::make_shared<TweenHandle::State>();
    TweenHandle handle(t->state);

    // Take the new tween's properties from every tween of the clip whose span overlaps its own.
    const double a2 = t->start, b2 = t->start + t->duration;
    for (auto& old : m_tweens) {
        if (old->key != &clip || old->state->dead || !old->target) continue;
        const double a1 = old->start, b1 = old->start + old->duration;
        // Spans overlap when each starts before the other ends, so 0 to 500 and 500 to 800 do not,
        // and chained tweens can coexist. The last test catches equal starts, where a zero-length
        // span would slip through.
        const bool overlap = (a1 < b2 - kEpsilon && a2 < b1 - kEpsilon) || std::abs(a1 - a2) <= kEpsilon;
        if (!overlap) continue;
        std::erase_if(old->props, [&](const Prop& p) {
            return std::any_of(t->props.begin(), t->props.end(),
                               [&](const Prop& q) { return q.property == p.property; });
        });
        // An older tween with properties left carries on with those; one left with none ends
        // without its onComplete.
        if (old->props.empty()) old->state->dead = true;
    }
    std::erase_if(m_tweens, [](const auto& x) { return x->state->dead; });

    if (options.delay <= 0) {
        begin(*t);
        if (t->onStart) t->onStart();
        // A tween without delay or duration finishes inside this call and never enters m_tweens;
        // the handle returned is already inactive.
        if (t->duration <= 0) {
            if (!t->state->dead) {
                apply(*t, 1);
                t->state->dead = true;
                if (t->onComplete) t->onComplete();
            }
            return handle;
        }
    }
    m_tweens.push_back(std::move(t));
    return handle;
}

void Tweener::advanceClipTweens(double nowMs) {
    m_now = nowMs;
    // The copy shares ownership, so a tween stays alive while its callback runs, even if that
    // callback removes it. Tweens added meanwhile wait for the next call.
    const auto tweens = m_tweens;
    for (const auto& t : tweens) {
        if (t->state->dead) continue;
        if (!t->target) {
            t->state->dead = true;
            continue;
        }
        if (nowMs + kEpsilon < t->start) continue;
        if (!t->started) {
            begin(*t);
            if (t->onStart) t->onStart();
            // onStart may have killed the tween or freed the clip.
            if (t->state->dead || !t->target) continue;
        }
        // A start of 1000 and a duration of 500 give 0.4 at 1200.
        const double progress = t->duration <= 0 ? 1 : (nowMs - t->start) / t->duration;
        if (progress >= 1 - kEpsilon) {
            apply(*t, 1);
            // Marked before the callback, so onComplete no longer finds this tween through
            // isTweening, and a new tween made there leaves it alone.
            t->state->dead = true;
            if (t->onComplete) t->onComplete();
        } else {
            apply(*t, std::max(0.0, progress));
        }
    }
    std::erase_if(m_tweens, [](const auto& x) { return x->state->dead; });
}

void Tweener::removeTweens(const Clip& clip) {
    // The flag is needed as well as the erase: advanceClipTweens may be walking its copy, where
    // only the flag stops the tween.
    for (auto& t : m_tweens)
        if (t->key == &clip) t->state->dead = true;
    std::erase_if(m_tweens, [](const auto& x) { return x->state->dead; });
}

void Tweener::removeTweens(const Clip& clip, TweenProperty property) {
    for (auto& t : m_tweens) {
        if (t->key != &clip) continue;
        std::erase_if(t->props, [&](const Prop& p) { return p.property == property; });
        // Other properties of the tween keep running; it ends only when none is left.
        if (t->props.empty()) t->state->dead = true;
    }
    std::erase_if(m_tweens, [](const auto& x) { return x->state->dead; });
}

void Tweener::removeAllClipTweens() {
    for (auto& t : m_tweens) t->state->dead = true;
    m_tweens.clear();
}

bool Tweener::isTweening(const Clip& clip) const {
    return std::any_of(m_tweens.begin(), m_tweens.end(),
                       [&](const auto& t) { return t->key == &clip && !t->state->dead && t->target; });
}

std::size_t Tweener::clipTweenCount() const {
    return std::size_t(std::count_if(m_tweens.begin(), m_tweens.end(), [](const auto& t) { return !t->state->dead; }));
}

std::size_t Tweener::fadeCount() const {
    return std::size_t(std::count_if(m_fades.begin(), m_fades.end(), [](const auto& f) { return !f->state->dead; }));
}

// Fades from the channel's present volume, taking seconds. Older fades are matched by ownership,
// not by pointer value, which still works for a channel that has already been freed. A replaced
// fade ends without its onComplete.
TweenHandle Tweener::fadeVolume(const std::shared_ptr<SoundChannel>& channel, double volume, double seconds,
                                std::function<void()> onComplete, std::string_view easing) {
    auto f = std::make_shared<Fade>();
    f->channel = channel;
    f->to = volume;
    f->duration = std::max(0.0, seconds) * 1000;
    f->ease = checkedEase(easing);
    f->onComplete = std::move(onComplete);
    f->state = std::make_shared<TweenHandle::State>();
    TweenHandle handle(f->state);
    // A new fade of a channel replaces the one running on it.
    for (auto& old : m_fades)
        if (!old->channel.owner_before(f->channel) && !f->channel.owner_before(old->channel)) old->state->dead = true;
    std::erase_if(m_fades, [](const auto& x) { return x->state->dead; });
    if (channel) {
        f->from = channel->volume();
        f->started = true;
    }
    // Finishing at once here also keeps zero durations out of m_fades, where advanceFades divides
    // by them.
    if (f->duration <= 0) {
        if (channel) channel->setVolume(volume);
        f->state->dead = true;
        if (f->onComplete) f->onComplete();
        return handle;
    }
    m_fades.push_back(std::move(f));
    return handle;
}

void Tweener::advanceFades(double realMs) {
    const auto fades = m_fades;
    for (const auto& f : fades) {
        if (f->state->dead) continue;
        auto ch = f->channel.lock();
        // A fade does not keep its channel alive; when the channel is gone, the fade ends without
        // calling onComplete.
        if (!ch) {
            f->state->dead = true;
            continue;
        }
        f->elapsed += realMs;
        const double progress = f->elapsed / f->duration;
        if (progress >= 1 - kEpsilon) {
            ch->setVolume(f->to);
            f->state->dead = true;
            if (f->onComplete) f->onComplete();
        } else {
            // With a linear ease, going from 1 to 0 over 2000 ms sets the volume to 0.75 after 500
            // ms.
            ch->setVolume(f->from + (f->to - f->from) * ease(f->ease, progress));
        }
    }
    std::erase_if(m_fades, [](const auto& x) { return x->state->dead; });
}

} // namespace rt
