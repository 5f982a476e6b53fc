#include "runtime/render/surface.h"

#include <algorithm>

namespace rt {

SurfacePtr makeSurface(int width, int height, cairo_format_t format) {
    if (width <= 0 || height <= 0) return nullptr;
    SurfacePtr s(cairo_image_surface_create(format, width, height));
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    return s;  // new image surfaces are zero-filled
}

SurfacePtr copyPixels(cairo_surface_t* src, int x, int y, int width, int height, cairo_format_t format) {
    SurfacePtr dst = makeSurface(width, height, format);
    if (!dst) return nullptr;
    {
        CairoPtr cr(cairo_create(dst.get()));
        cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr.get(), src, -x, -y);
        cairo_paint(cr.get());
    }
    cairo_surface_flush(dst.get());
    return dst;
}

SurfacePtr copySurface(cairo_surface_t* src, cairo_format_t format) {
    return copyPixels(src, 0, 0, cairo_image_surface_get_width(src), cairo_image_surface_get_height(src), format);
}

cairo_surface_t* ScratchSurfaces::at(std::size_t depth, int width, int height) {
    if (surfaces_.size() <= depth) surfaces_.resize(depth + 1);
    SurfacePtr& s = surfaces_[depth];
    if (!s || cairo_image_surface_get_width(s.get()) < width || cairo_image_surface_get_height(s.get()) < height) {
        const int w = s ? std::max(width, cairo_image_surface_get_width(s.get())) : width;
        const int h = s ? std::max(height, cairo_image_surface_get_height(s.get())) : height;
        s = makeSurface(w, h);
    }
    return s.get();
}

}  // namespace rt
