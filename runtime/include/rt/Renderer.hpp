#pragma once

#include "rt/Bitmap.hpp"

#include <optional>

namespace rt {

class Stage;

/// Draws the display tree. Game code only asks it for pictures of the stage.
class Renderer {
public:
    virtual ~Renderer() = default;
    /// The stage drawn through `scale` into an opaque RGB bitmap, smoothed, at best quality.
    virtual std::optional<Bitmap> captureStage(Stage& stage, double scale) = 0;
};

} // namespace rt
