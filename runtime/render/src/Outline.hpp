#pragma once

#include <cairo.h>

namespace rt::render {

/// Strokes the path that cr holds as cairo_stroke would with round joins (and round caps where
/// `roundCaps`, else only closed shapes), in the current source, line width `width` in cr's units:
/// the outline is built as cairo builds it (curves split where cairo splits them, each point offset
/// across the curve's own direction, joins fanned through the pen's corners) and its coverage added
/// up from its edges rather than sampled by cairo's anti-aliasing rasteriser, which costs most of a
/// busy screen's drawing. The pixels agree with cairo's within the levels by which its sampling
/// rounds an edge. The path is used up when it returns true; false, with nothing drawn and the path
/// kept, where this does not apply: a matrix that is not a turn and an even scale, butt ends, dots,
/// a turn sharper than 120 degrees, an outline that folds on itself or whose rings cross or lie in
/// one another's band, a shape only a few outline widths across, anti-aliasing other than the
/// default, another operator.
bool strokeByCoverage(cairo_t* cr, double width, bool roundCaps);

} // namespace rt::render
