/*
 * Offset -0.25 maps scales 0.5..1.25 onto final alphas 0.25..1.0.
 */
#include "game/scenery/Background1_Tracing_Stars.hpp"

namespace game {

Background1_Tracing_Stars::Background1_Tracing_Stars(const rt::ClipInit& init) : StarFieldBase(init, "StarShapeTracing1", 0.5, 1.25, -0.25) {}

} // namespace game
