#pragma once

#include "rt/Geometry.hpp"
#include "rt/Symbol.hpp"

namespace rt {

/// Measures what a text run draws. The renderer's shaping provides it; without one, text is
/// measured by its layout box.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    /// The ink of the run (the glyphs' extents as laid out in its box), in the run's own units;
    /// empty when it draws nothing.
    virtual Rect inkBounds(const TextArt& text) = 0;
};

} // namespace rt
