#pragma once

#include "game/actors/EyeBase.hpp"

namespace game {

/// The boy's eye with a pupil, loop end 111, signals its head by direct call.
class Tembor_Eye : public EyeBase {
public:
    static constexpr int LOOP_END = 111;
    static constexpr int LAST_FRAME = 183;

    explicit Tembor_Eye(const rt::ClipInit& init);
};

} // namespace game
