#pragma once

#include "rt/Clip.hpp"
#include "rt/Timer.hpp"

#include <memory>
#include <vector>

namespace game {

/// A chimney's smoke: from frame 1 a puff every 300..1100 ms (the first after 500 ms) drifts up
/// and grows for 7..8 s and is removed when its drift ends. Leaving the stage stops the timer and
/// the puffs' own tweens, and no other clip's.
class Background6_SmokeMC : public rt::Clip {
public:
    static constexpr double FIRST_DELAY_MS = 500;

    explicit Background6_SmokeMC(const rt::ClipInit& init);
    ~Background6_SmokeMC() override;

    const rt::Timer* timer() const { return m_timer.get(); }
    /// The puffs drifting now, oldest first.
    std::vector<rt::Clip*> puffs() const;

private:
    void start();
    void onTimer(rt::Event& event);
    void onPuffDone(rt::Clip* puff);
    void onRemovedFromStage(rt::Event& event);

    std::unique_ptr<rt::Timer> m_timer;
    std::vector<rt::Weak<rt::Clip>> m_puffs;
};

} // namespace game
