#pragma once

#include "game/scenery/StarFieldBase.hpp"

namespace game {

/// The drifting night sky of the first tracing level: 40 StarShapeTracing1 stars of scale 0.5..1.25.
class Background1_Tracing_Stars : public StarFieldBase {
public:
    explicit Background1_Tracing_Stars(const rt::ClipInit& init);
};

} // namespace game
