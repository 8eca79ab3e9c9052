#pragma once

#include "rt/Bitmap.hpp"
#include "rt/BitmapData.hpp"

#include <optional>

namespace rt {

class Clip;
class Stage;

/// Draws the display tree. Game code only asks it for pictures of the stage and of clips.
class Renderer {
public:
    virtual ~Renderer() = default;
    /// The stage drawn through `scale` into an opaque RGB bitmap, smoothed, at best quality.
    virtual std::optional<Bitmap> captureStage(Stage& stage, double scale) = 0;
    /// A clip's own art and children in its own units (its position, scale, rotation, alpha,
    /// colour transform and visibility left out), drawn through `scale` from its origin into a
    /// width x height picture at best quality, smoothed: on white when opaque, else on clear.
    /// What lies left of or above the origin is not in it. nullopt for a side that is not above 0
    /// or above the largest picture the renderer makes.
    virtual std::optional<BitmapData> captureClip(const Clip& clip, int width, int height, double scale,
                                                  bool transparent) = 0;
};

} // namespace rt
