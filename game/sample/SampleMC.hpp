#pragma once

#include "rt/Clip.hpp"

namespace game {

/// A small clip with scripted frames that stands in for the main timeline: it greets, loops a
/// few times through its "loop" stretch and then rests on "done".
class SampleMC : public rt::Clip {
public:
    explicit SampleMC(const rt::ClipInit& init);

private:
    void onAddedToStage(rt::Event& e);
    int m_loops = 0;
};

} // namespace game
