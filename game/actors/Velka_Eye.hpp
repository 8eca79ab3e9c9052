#pragma once

#include "game/actors/EyeBase.hpp"

namespace game {

/// The girl's eye with a pupil, loop end 111, signals its head by direct call.
class Velka_Eye : public EyeBase {
public:
    static constexpr int LOOP_END = 111;
    static constexpr int LAST_FRAME = 184;

    explicit Velka_Eye(const rt::ClipInit& init);
};

} // namespace game
