#pragma once

#include "game/actors/EyeBase.hpp"

namespace game {

/// The cow's left eye: no pupil, loop end 40, signals by event.
class Cow_Eye_L : public EyeBase {
public:
    static constexpr int LOOP_END = 40;
    static constexpr int LAST_FRAME = 112;

    explicit Cow_Eye_L(const rt::ClipInit& init);
};

} // namespace game
