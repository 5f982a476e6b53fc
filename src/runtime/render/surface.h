#pragma once
// Owning handles of Cairo image surfaces and contexts.
#include <cairo.h>

#include <cstdint>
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

// An RGB24 copy of a surface whose every pixel is opaque (composited much
// faster: nothing shows through), else null.
SurfacePtr opaqueCopy(cairo_surface_t* s);

// Offscreen surfaces kept from frame to frame, one per nesting depth and
// grown as needed, so that groups cost no allocation. Memory follows what the
// frames need: a surface left unused, or asked for no more than half its
// width or height, over kKeepFrames frames is let go (made again at the size
// asked when next needed).
class ScratchSurfaces {
public:
    static constexpr std::uint64_t kKeepFrames = 48;

    // A surface of at least width x height for depth; what it holds is left as it was.
    cairo_surface_t* at(std::size_t depth, int width, int height);
    void endFrame();
    // Lets go at once of every surface wider or higher than width x height
    // (the stage became smaller).
    void limit(int width, int height);
    // The pixels held.
    std::int64_t pixels() const;

private:
    struct Slot {
        SurfacePtr surface;
        int peakWidth = 0, peakHeight = 0;  // the most asked for since the last review
    };
    std::vector<Slot> slots_;
    std::uint64_t frames_ = 0;
};

}  // namespace rt
