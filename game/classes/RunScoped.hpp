#pragma once

#include "rt/Clip.hpp"
#include "rt/Runtime.hpp"

#include <memory>

namespace game {

/// The state of a static service, kept for the current run: the first use under a new
/// rt::Runtime starts it afresh, so nothing of one run (channels of its sound device, its
/// listeners, its progress) is reached from the next. The app has one run for its whole life;
/// tests make one per test.
template <class State>
class RunScoped {
public:
    State& get() {
        rt::Runtime* run = rt::Runtime::currentOrNull();
        const rt::Clip* stageClip = run ? &run->stage().clip() : nullptr;
        // The stage's own clip dies with its run, so a weak handle to it tells the runs apart
        // even when a new one reuses the old addresses.
        const bool sameRun = run ? (m_bound && m_run.get() == stageClip) : !m_bound;
        if (!m_state || !sameRun) {
            m_state.reset();
            m_state = std::make_unique<State>();
            m_bound = run != nullptr;
            m_run = run ? &run->stage().clip() : nullptr;
        }
        return *m_state;
    }

private:
    std::unique_ptr<State> m_state;
    rt::Weak<rt::Clip> m_run;
    bool m_bound = false;
};

} // namespace game
