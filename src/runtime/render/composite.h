#pragma once
// Putting a surface onto a target: the integer fast path for plain moves, a
// bilinear filter for anything rotated, skewed or scaled.
#include <cairo.h>

#include "runtime/base/geom.h"

namespace rt {

// Whether m only moves (no scale, rotation or skew), up to rounding; such
// moves are snapped to whole pixels.
bool isTranslationOnly(const Matrix& m);

struct CompositeStyle {
    double alpha = 1;
    cairo_operator_t op = CAIRO_OPERATOR_OVER;
    bool smooth = true;  // bilinear when transformed; otherwise nearest pixel
    // Filtering repeats the edge pixels up to the surface's border instead of
    // fading them out (bitmaps; rasters of art have a transparent margin).
    bool clampEdges = false;
};

// Clips cr, whose own transform must be the identity, to r seen through m
// (a rectangle again unless m turns).
void clipToQuad(cairo_t* cr, const Matrix& m, const Rect& r);

// Paints src onto cr, whose own transform must be the identity (clips may be
// set); `deviceFromSurface` maps the surface's pixels to cr's device pixels.
void compositeSurface(cairo_t* cr, cairo_surface_t* src, const Matrix& deviceFromSurface,
                      const CompositeStyle& style = {});

}  // namespace rt
