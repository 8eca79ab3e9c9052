#pragma once

#include "rt/Clip.hpp"

namespace game {

/// A leaf of the tracing art: when first shown it stops on one of its six looks.
class VelkaTracingLeaf : public rt::Clip {
public:
    static constexpr int LOOKS = 6;
    explicit VelkaTracingLeaf(const rt::ClipInit& init);
};

} // namespace game
