#pragma once

#include "game/actors/EyeBase.hpp"

namespace game {

/// The girl's eye without a pupil, loop end 115, signals by event.
class Velka_Eye_L : public EyeBase {
public:
    static constexpr int LOOP_END = 115;
    static constexpr int LAST_FRAME = 183;

    explicit Velka_Eye_L(const rt::ClipInit& init);
};

} // namespace game
