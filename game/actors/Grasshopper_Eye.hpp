#pragma once

#include "game/actors/EyeBase.hpp"

namespace game {

/// An eye with a pupil, loop end 92, signals its head by direct call.
class Grasshopper_Eye : public EyeBase {
public:
    static constexpr int LOOP_END = 92;
    static constexpr int LAST_FRAME = 165;

    explicit Grasshopper_Eye(const rt::ClipInit& init);
};

} // namespace game
