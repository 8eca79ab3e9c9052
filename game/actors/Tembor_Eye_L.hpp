#pragma once

#include "game/actors/EyeBase.hpp"

namespace game {

/// The boy's eye without a pupil, loop end 107, signals by event.
class Tembor_Eye_L : public EyeBase {
public:
    static constexpr int LOOP_END = 107;
    static constexpr int LAST_FRAME = 179;

    explicit Tembor_Eye_L(const rt::ClipInit& init);
};

} // namespace game
