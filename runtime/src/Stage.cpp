#include "rt/Stage.hpp"

#include "rt/Debug.hpp"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
// Tick times are sums of 1000/30; compare with a little slack so exact steps stay exact.
constexpr double kEpsilon = 1e-6;
} // namespace

Stage::Stage() : m_clip(std::make_shared<Clip>()) {
    m_clip->setName("stage");
    m_clip->m_built = true;
    m_clip->m_stage = this;
    m_clip->m_enteredOnStage = true;
    // It has no art of its own: a point that hits no clip is the stage's, by dispatch.
    m_clip->m_playing = false;
}

Stage::~Stage() {
    // Clips are freed without handlers: nothing is on the stage any more.
    std::vector<Clip*> all;
    m_clip->collectOnStage(all);
    for (Clip* c : all) c->m_stage = nullptr;
    m_root.reset();
    m_clip.reset();
    collectDetachedClips();
}

void Stage::setRoot(Clip::Ptr root) {
    if (m_root) m_clip->removeChild(m_root.get());
    m_root = root;
    if (root) m_clip->addChild(std::move(root));
}

void Stage::setFrameRate(double fps) { m_frameRate = std::max(0.0, fps); }

double Stage::tickInterval() const { return m_frameRate > 0 ? 1000.0 / m_frameRate : 0; }

void Stage::post(std::function<void()> event) { m_queue.push_back(std::move(event)); }

void Stage::pass(double realMs) {
    ++m_passes;
    ++m_stamp;
    m_realTime += std::max(0.0, realMs);
    for (auto& poll : m_pollers) poll();
    // 0: queued platform events, in arrival order; events posted while delivering wait a pass.
    std::deque<std::function<void()>> events;
    events.swap(m_queue);
    for (auto& e : events) e();

    m_tweens.advanceFades(std::max(0.0, realMs));

    if (m_frameRate > 0) {
        m_time += std::clamp(realMs, 0.0, MAX_PASS_MS);
        // Several ticks can fall due in one long pass; each runs in full.
        bool first = true;
        while (m_frameRate > 0 && m_time + kEpsilon >= m_lastTickTime + tickInterval()) {
            if (!first) ++m_stamp;
            first = false;
            m_lastTickTime += tickInterval();
            tick();
        }
    }

    collectDetachedClips();
    if (m_draw) m_draw();
}

void Stage::advance(double ms) {
    const double step = 1000.0 / DEFAULT_FRAME_RATE;
    while (ms > kEpsilon) {
        const double d = std::min(ms, step);
        pass(d);
        ms -= d;
    }
}

void Stage::advanceFrames(int n) {
    for (int i = 0; i < n; ++i) pass(1000.0 / DEFAULT_FRAME_RATE);
}

void Stage::tick() {
    ++m_ticks;
    const double now = m_lastTickTime;
    m_timers.setNow(now);
    m_tweens.setNow(now);
    m_timers.fireDue(now, m_ticks);
    if (m_frameRate <= 0) return;
    runEnterFrame();
    m_tweens.advanceClipTweens(now);
    if (m_frameRate <= 0) return;
    advanceClips();
}

void Stage::trackEnterFrame(Clip* clip, bool has) {
    std::erase_if(m_enterFrameClips, [&](const Weak<Clip>& w) { return !w || w.get() == clip; });
    if (has) m_enterFrameClips.emplace_back(clip);
}

void Stage::runEnterFrame() {
    // The list is taken as it stands: listeners added or removed meanwhile wait for the next tick.
    // The copy's room is kept between ticks.
    std::vector<Weak<Clip>> clips = std::move(m_enterFrameRun);
    clips.assign(m_enterFrameClips.begin(), m_enterFrameClips.end());
    for (const auto& w : clips) {
        Clip* c = w.get();
        if (!c || !c->m_stage) continue;
        Event e(Event::ENTER_FRAME);
        c->dispatchEvent(e);
    }
    clips.clear();
    m_enterFrameRun = std::move(clips);
}

void Stage::collectAdvancing(Clip& clip, std::vector<Weak<Clip>>& out) {
    if (clip.m_playing && clip.totalFrames() > 1) out.emplace_back(&clip);
    for (const auto& k : clip.m_children)
        if (k->m_stage) collectAdvancing(*k, out);
}

void Stage::advanceClips() {
    // Over the tree as it stood when the step began. The list's room is kept between ticks (a
    // tick then allocates nothing for it); a nested step would start a list of its own.
    std::vector<Weak<Clip>> entries = std::move(m_advancing);
    entries.clear();
    collectAdvancing(*m_clip, entries);
    for (const auto& e : entries) {
        Clip* c = e.get();
        if (!c || !c->m_stage || !c->m_playing) continue;
        if (c->m_enteredPass == m_stamp || c->m_removedPass == m_stamp) continue;
        c->advanceOneFrame();
    }
    entries.clear();
    m_advancing = std::move(entries);
}

// --- pointer ---------------------------------------------------------------------------------

void Stage::postPointerDown(Point p) {
    post([this, p] { pointerDown(p); });
}
void Stage::postPointerUp(Point p) {
    post([this, p] { pointerUp(p); });
}
void Stage::postPointerMove(Point p) {
    post([this, p] { pointerMove(p); });
}
void Stage::postPointerUpOutside() {
    post([this] { pointerUpOutside(); });
}

Clip* Stage::hitTest(Point p) {
    Clip* hit = m_clip->hitTarget(p, Matrix{});
    return hit == m_clip.get() ? nullptr : hit;
}

void Stage::dispatchPointer(std::string_view kind, Clip* target, Point p) {
    Clip* start = target ? target : m_clip.get();
    if (m_pointerTrace) m_pointerTrace(kind, target);
    // The path is fixed before any listener runs.
    std::vector<Weak<Clip>> path;
    for (Clip* c = start; c; c = c->parent()) path.emplace_back(c);
    if (path.empty() || path.back().get() != m_clip.get()) path.emplace_back(m_clip.get());
    PointerEvent e(kind, p, target);
    e.setTarget(start);
    for (auto& w : path) {
        Clip* c = w.get();
        if (!c) continue;
        c->dispatchEvent(e);
        if (e.isPropagationStopped()) break;
    }
}

void Stage::updateOver(Clip* target, Point p) {
    Clip* old = m_overTarget.get();
    if (old == target) return;
    m_overTarget = Weak<Clip>(target);
    if (old) dispatchPointer(PointerEvent::OUT, old, p);
    if (target) dispatchPointer(PointerEvent::OVER, target, p);
}

void Stage::sweepOver(Point from, Point to) {
    // A dragged clip keeps its offset under the pointer, so every point on the way would hit it
    // as the last one does: nothing to find between.
    if (m_dragged || !m_pointerKnown) return;
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    // A jump across the whole window still ends; past this the steps widen.
    constexpr int kMaxSteps = 4096;
    const int steps = std::min(kMaxSteps, int(std::ceil(length / POINTER_SWEEP_STEP)));
    for (int i = 1; i < steps; ++i) {
        const double t = double(i) / steps;
        const Point q{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
        updateOver(hitTest(q), q);
    }
}

void Stage::followDrag(Point p) {
    Clip* c = m_dragged.get();
    if (!c) return;
    const Point local = c->parent() ? c->parent()->globalToLocal(p) : p;
    c->setPosition(local.x + m_dragOffset.x, local.y + m_dragOffset.y);
}

void Stage::startDrag(Clip* clip) {
    m_dragged = Weak<Clip>(clip);
    const Point local = clip->parent() ? clip->parent()->globalToLocal(m_pointer) : m_pointer;
    m_dragOffset = {clip->x() - local.x, clip->y() - local.y};
}

void Stage::stopDrag(Clip* clip) {
    if (!clip || m_dragged.get() == clip) m_dragged.reset();
}

void Stage::pointerDown(Point p) {
    m_pointer = p;
    m_pointerKnown = true;
    followDrag(p);
    Clip* target = hitTest(p);
    updateOver(target, p);
    target = hitTest(p);  // an over handler may have changed the tree
    m_pressed = true;
    m_pressTarget = Weak<Clip>(target);
    dispatchPointer(PointerEvent::DOWN, target, p);
}

void Stage::pointerMove(Point p) {
    sweepOver(m_pointer, p);
    m_pointer = p;
    m_pointerKnown = true;
    followDrag(p);
    Clip* target = hitTest(p);
    updateOver(target, p);
    target = hitTest(p);
    dispatchPointer(PointerEvent::MOVE, target, p);
}

void Stage::pointerUp(Point p) {
    if (m_pressed) sweepOver(m_pointer, p);
    m_pointer = p;
    m_pointerKnown = true;
    followDrag(p);
    Clip* target = hitTest(p);
    updateOver(target, p);
    target = hitTest(p);
    const bool wasPressed = m_pressed;
    Clip* pressed = m_pressTarget.get();
    m_pressed = false;
    m_pressTarget.reset();
    const auto life = target ? target->lifeToken() : std::weak_ptr<void>{};
    dispatchPointer(PointerEvent::UP, target, p);
    if (wasPressed && target && pressed == target && !life.expired()) dispatchPointer(PointerEvent::CLICK, target, p);
}

void Stage::pointerUpOutside() {
    // The pointer is outside the window: the next sample starts a new way.
    m_pointerKnown = false;
    m_pressed = false;
    m_pressTarget.reset();
    dispatchPointer(PointerEvent::UP, nullptr, m_pointer);
}

} // namespace rt
