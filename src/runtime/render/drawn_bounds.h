#pragma once
// Where a subtree draws: its content and visible children, clipped by their
// scroll rectangles and widened by their blurs. Groups, masks and subtree
// rasters are bounded by it, so that a blur is never cut at their edge (and
// the drawing of one node never depends on where its siblings are).
#include <vector>

#include "runtime/display/display_object.h"

namespace rt {

// Pixels a drawing may reach past its bounds: bilinear filtering, rounding
// to whole pixels and dropped slight turns.
inline constexpr double kBleed = 2;

// How far blurs spread on the device under m (on any axis, turned or not,
// and for a kept raster drawn up to GroupCache's scale slack off its scale).
double blurSpread(const std::vector<Filter>& filters, const Matrix& m);

// The device area node draws into under m (its local coordinates to the
// device), the bleed of its drawings aside; `ownFilters` false leaves the
// node's own blurs out.
Rect drawnBounds(const DisplayObject& node, const Matrix& m, bool ownFilters = true);

// r grown by `pad` on every side (empty stays empty).
Rect padded(const Rect& r, double pad);

}  // namespace rt
