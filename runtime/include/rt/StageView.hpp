#pragma once

#include "rt/Geometry.hpp"

namespace rt {

/// How the window shows the stage: the full stage height, scaled and centred horizontally. A window
/// wider than the stage's proportions also shows what stands beyond the stage's sides; a narrower
/// one cuts the sides.
struct StageView {
    double scale = 0;    // window pixels per stage unit; 0 for a window with no area
    double offsetX = 0;  // the window pixel column where stage x 0 stands

    /// The view for a window of width x height pixels and a stage of stageWidth x stageHeight units.
    static StageView fit(int width, int height, double stageWidth, double stageHeight) {
        StageView v;
        if (width <= 0 || height <= 0 || stageWidth <= 0 || stageHeight <= 0) return v;
        v.scale = height / stageHeight;
        v.offsetX = (width - stageWidth * v.scale) / 2;
        return v;
    }
    /// A window pixel position in stage units (outside the stage when beyond its sides).
    Point toStage(double px, double py) const {
        if (scale <= 0) return {};
        return {(px - offsetX) / scale, py / scale};
    }
    /// The stage to window pixels.
    Matrix matrix() const { return {scale, 0, 0, scale, offsetX, 0}; }
};

} // namespace rt
