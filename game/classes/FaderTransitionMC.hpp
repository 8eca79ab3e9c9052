#pragma once

#include "rt/Clip.hpp"

namespace game {

/// The full-screen cover that leaves and shows activities: "close" fades it in, and on its covered
/// frame it calls the main clip back; "open" fades it out.
class FaderTransitionMC : public rt::Clip {
public:
    static constexpr int COVERED_FRAME = 32;
    static constexpr int OPEN_FRAME = 49;

    explicit FaderTransitionMC(const rt::ClipInit& init);
};

} // namespace game
