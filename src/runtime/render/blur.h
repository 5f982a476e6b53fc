#pragma once
// The box blur of blur filters, run `quality` times over premultiplied ARGB32.
#include "runtime/render/surface.h"

namespace rt {

// A blurred copy of src, grown on each side by the spread of the blur;
// the copy's pixel (0, 0) lies at (-padX, -padY) of src.
struct Blurred {
    SurfacePtr surface;
    int padX = 0;
    int padY = 0;
};

// blurX and blurY are box widths in pixels; widths up to 1 leave that axis sharp.
Blurred blurSurface(cairo_surface_t* src, double blurX, double blurY, int quality);

}  // namespace rt
