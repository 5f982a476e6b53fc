#include "runtime/render/raster.h"

#include <cmath>
#include <cstdint>

namespace rt {
namespace {

// Scales are kept to a millionth: finer than any visible difference, coarse
// enough that a transform recomputed through other parents finds the same raster.
constexpr double kScaleQuantum = 1e6;

double quantise(double s) { return std::round(s * kScaleQuantum) / kScaleQuantum; }

// An RGB24 copy of a surface whose every pixel is opaque (composited much
// faster), else null.
SurfacePtr opaqueCopy(cairo_surface_t* s) {
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x)
            if ((row[x] >> 24) != 0xff) return nullptr;
    }
    SurfacePtr copy(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h));
    if (cairo_surface_status(copy.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    CairoPtr cr(cairo_create(copy.get()));
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr.get(), s, 0, 0);
    cairo_paint(cr.get());
    cairo_surface_flush(copy.get());
    return copy;
}

}  // namespace

RasterScale RasterScale::of(const Matrix& m) {
    if (m.b == 0 && m.c == 0) return {quantise(m.a), quantise(m.d)};
    return {quantise(std::hypot(m.a, m.b)), quantise(std::hypot(m.c, m.d))};
}

Raster rasterise(const Rect& bounds, RasterScale scale, std::int64_t maxPixels, const RasterPainter& paint) {
    Raster r;
    if (scale.isEmpty() || bounds.isEmpty()) return r;
    // Pixels the drawing touches; filters see outside the surface as transparent.
    const Rect scaled = scale.matrix().mapRect(bounds);
    const double left = std::floor(scaled.left()), top = std::floor(scaled.top());
    const double right = std::ceil(scaled.right()), bottom = std::ceil(scaled.bottom());
    const double pixels = (right - left) * (bottom - top);
    if (!std::isfinite(pixels) || pixels > static_cast<double>(maxPixels)) return r;
    r.surface = makeSurface(static_cast<int>(right - left), static_cast<int>(bottom - top));
    if (!r.surface) return r;
    r.x = static_cast<int>(left);
    r.y = static_cast<int>(top);
    {
        CairoPtr cr(cairo_create(r.surface.get()));
        paint(cr.get(), Matrix{1, 0, 0, 1, -left, -top} * scale.matrix());
    }
    cairo_surface_flush(r.surface.get());
    if (SurfacePtr opaque = opaqueCopy(r.surface.get())) r.surface = std::move(opaque);
    return r;
}

Raster rasterise(const Art& art, RasterScale scale, std::int64_t maxPixels) {
    return rasterise(art.bounds(true), scale, maxPixels, [&](cairo_t* cr, const Matrix& m) {
        cairo_matrix_t cm = toCairo(m);
        cairo_set_matrix(cr, &cm);
        art.paint(cr);
    });
}

Matrix rasterToDevice(const Matrix& deviceMatrix, RasterScale scale, const Raster& raster) {
    Matrix unscale{1 / scale.sx, 0, 0, 1 / scale.sy, raster.x / scale.sx, raster.y / scale.sy};
    return deviceMatrix * unscale;
}

}  // namespace rt
