#pragma once

#include <cairo.h>

namespace rt::render {

/// Strokes the path that cr holds as cairo_stroke would with round joins (and round caps where
/// `roundCaps`, else only closed shapes), in the current source, line width `width` in cr's units:
/// the outline's coverage is added up from its edges here rather than sampled by cairo's
/// anti-aliasing rasteriser, which costs most of a busy screen's drawing. The pixels agree with
/// cairo's within the levels by which its sampling rounds an edge. The path is used up when it
/// returns true; false, with nothing drawn and the path kept, where this does not apply: a matrix
/// that is not a turn and an even scale, butt ends, dots, an outline that folds on itself (a cusp,
/// a curve tighter than the width), anti-aliasing other than the default, another operator.
bool strokeByCoverage(cairo_t* cr, double width, bool roundCaps);

} // namespace rt::render
