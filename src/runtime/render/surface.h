#pragma once
// Owning handles of Cairo image surfaces and contexts.
#include <cairo.h>

#include <memory>
#include <vector>

#include "runtime/base/geom.h"

namespace rt {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

struct CairoDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using CairoPtr = std::unique_ptr<cairo_t, CairoDeleter>;

inline cairo_matrix_t toCairo(const Matrix& m) { return {m.a, m.b, m.c, m.d, m.tx, m.ty}; }

// A cleared surface; null when the size is not positive or memory runs out.
SurfacePtr makeSurface(int width, int height, cairo_format_t format = CAIRO_FORMAT_ARGB32);

// A width x height surface holding src's pixels from (x, y) on, transparent
// where src has none; null when makeSurface gives none.
SurfacePtr copyPixels(cairo_surface_t* src, int x, int y, int width, int height,
                      cairo_format_t format = CAIRO_FORMAT_ARGB32);

// A copy of a whole image surface.
SurfacePtr copySurface(cairo_surface_t* src, cairo_format_t format = CAIRO_FORMAT_ARGB32);

// Offscreen surfaces kept from frame to frame, one per nesting depth and
// grown as needed, so that groups cost no allocation.
class ScratchSurfaces {
public:
    // A surface of at least width x height for depth; what it holds is left as it was.
    cairo_surface_t* at(std::size_t depth, int width, int height);

private:
    std::vector<SurfacePtr> surfaces_;
};

}  // namespace rt
