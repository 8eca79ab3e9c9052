#pragma once

#include "game/scenery/StarFieldBase.hpp"

namespace game {

/// The night sky of letter 1's background: 40 StarShape stars of scale 0.25..1.0.
class Background1_Stars : public StarFieldBase {
public:
    explicit Background1_Stars(const rt::ClipInit& init);
};

} // namespace game
