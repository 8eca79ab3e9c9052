/*
 * Leads the pointer along a trail of dots. Entering the stage gathers the dots and starts the
 * pulse of the first one; from then on onDotMouseOver compares the clip under the pointer with the
 * dot at the current index, and moveToNextDot advances the art and, at the end, the parent level.
 * The index refers to the list gathered at stage entry, and the dots are held weakly because the
 * clip does not own their lifetime.
 */
#include "game/classes/TracingExercise.hpp"

#include "game/classes/GameLogic.hpp"
#include "game/classes/SoundFX.hpp"

#include "rt/Debug.hpp"
#include "rt/Event.hpp"
#include "rt/Runtime.hpp"
#include "rt/Stage.hpp"

#include <cmath>

namespace game {

namespace {
// Matched anywhere in the name, so a child called "button" would also be gathered as a dot.
constexpr std::string_view DOT_NAME_PART = "but";
constexpr std::string_view FIRST_DOT_NAME = "but0";
constexpr std::string_view SELECTED_LABEL = "selected";
} // namespace

TracingExercise::TracingExercise(const rt::ClipInit& init) : Clip(init) {
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &TracingExercise::onExerciseAddedToStage);
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &TracingExercise::onExerciseRemovedFromStage);
}

TracingExercise::~TracingExercise() = default;

// Dots that no longer exist are left out, so the result can be shorter than m_dots.
std::vector<rt::Clip*> TracingExercise::dots() const {
    std::vector<rt::Clip*> out;
    for (const auto& d : m_dots)
        if (rt::Clip* c = d.get()) out.push_back(c);
    return out;
}

void TracingExercise::onExerciseAddedToStage(rt::Event&) {
    // Each frame is one step of the drawing, so the clip must not run on by itself.
    stop();
    m_dots.clear();
    m_firstDot.reset();
    for (int i = 0; i < numChildren(); ++i) {
        rt::Clip* child = childAt(i);
        if (child->name().find(DOT_NAME_PART) == std::string::npos) continue;
        m_dots.emplace_back(child);
        if (child->name() == FIRST_DOT_NAME) {
            m_firstDot = child;
            // The scale at entry is the small end of the pulse: 0.8 gives a range of 0.8 to 1.6.
            // Only scaleX is read, and both axes are later set from it.
            m_firstDotMinScale = child->scaleX();
            m_firstDotMaxScale = 2 * m_firstDotMinScale;
            rt::trace("found first dot");
        }
    }
    // Listeners are (object, member): a dot gathered again keeps one.
    for (const auto& d : m_dots) d->addEventListener(rt::PointerEvent::OVER, this, &TracingExercise::onDotMouseOver);
    if (m_firstDot) doFirstDotTween();
}

// Each leg of the pulse starts the next one, so it has to be ended when the clip leaves the stage.
void TracingExercise::onExerciseRemovedFromStage(rt::Event&) { removeTweensFromFirstDot(); }

void TracingExercise::onDotMouseOver(rt::Event& event) {
    auto* pointer = dynamic_cast<rt::PointerEvent*>(&event);
    if (!pointer) return;
    // After the last dot the index equals the number of dots, so further pointer moves end here.
    if (m_currentDotIndex < 0 || m_currentDotIndex >= int(m_dots.size())) return;
    rt::Clip* dot = m_dots[std::size_t(m_currentDotIndex)].get();
    // Only the dot itself counts: a clip inside it does not.
    if (!dot || pointer->hitClip() != dot) return;
    // moveToNextDot changes the frame and may resume the parent, either of which can remove the
    // dot; the weak handle shows whether it is still there.
    const rt::Weak<rt::Clip> reached(dot);
    moveToNextDot();
    if (rt::Clip* d = reached.get()) d->gotoAndPlay(SELECTED_LABEL);
    // Called for each dot reached, but m_firstDot is empty after the first call, so later ones
    // only trace.
    removeTweensFromFirstDot();
}

void TracingExercise::moveToNextDot() {
    ++m_currentDotIndex;
    nextFrame();
    SoundFX::tink1();
    rt::trace("tink");
    // With five dots, reaching the fifth raises the index from 4 to 5 and ends the exercise.
    if (m_currentDotIndex >= int(m_dots.size())) {
        SoundFX::sparkle();
        if (rt::Clip* level = parent()) level->play();
        GameLogic::broadcastLevelUpLantern();
    }
}

void TracingExercise::doFirstDotTween() {
    rt::Clip* dot = m_firstDot.get();
    if (!dot) return;
    // Each leg lands exactly on its end, but the leg turns on whichever end the dot is nearer
    // to, so a scale set from elsewhere never leaves the pulse stuck on one end.
    const double scale = dot->scaleX();
    // With a range of 1 to 2, a scale of 1 goes to 2 and a scale of 2 goes back to 1. Halfway, at
    // 1.5, the larger end is chosen.
    const double target = std::abs(scale - m_firstDotMaxScale) < std::abs(scale - m_firstDotMinScale)
                              ? m_firstDotMinScale
                              : m_firstDotMaxScale;
    rt::trace("tweening");
    rt::stage().tweens().to(*dot, {.scaleX = target, .scaleY = target},
                            {.time = PULSE_LEG_SECONDS, .ease = "linear", .onComplete = [w = rt::Weak<TracingExercise>(this)] {
                                 if (TracingExercise* self = w.get()) self->doFirstDotTween();
                             }});
}

void TracingExercise::removeTweensFromFirstDot() {
    rt::trace("removing first dot tween");
    rt::Clip* dot = m_firstDot.get();
    if (!dot) return;
    auto& tweens = rt::stage().tweens();
    // The tweens go first, since a running one would overwrite the scale set below. Emptying
    // m_firstDot then makes doFirstDotTween return at once, so no new leg can start.
    tweens.removeTweens(*dot, rt::TweenProperty::ScaleX);
    tweens.removeTweens(*dot, rt::TweenProperty::ScaleY);
    dot->setScaleX(m_firstDotMinScale);
    dot->setScaleY(m_firstDotMinScale);
    m_firstDot.reset();
}

} // namespace game
