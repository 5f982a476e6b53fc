#include "runtime/render/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "runtime/render/composite.h"

namespace rt {
namespace {

// Scales are kept to a millionth: finer than any visible difference, coarse
// enough that a transform recomputed through other parents finds the same raster.
constexpr double kScaleQuantum = 1e6;

double quantise(double s) { return std::round(s * kScaleQuantum) / kScaleQuantum; }

// The raster cut down to the bounds of its drawn pixels (turned drawings
// leave wide transparent corners, which would cost every composite). One
// that drew nothing is left as it is.
void trim(Raster& r) {
    cairo_surface_t* s = r.surface.get();
    const int w = r.width(), h = r.height(), stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    auto row = [&](int y) { return reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t{y} * stride); };
    auto blank = [&](int y) { return std::all_of(row(y), row(y) + w, [](std::uint32_t p) { return p == 0; }); };
    int top = 0, bottom = h;
    while (top < h && blank(top)) ++top;
    if (top == h) return;
    while (blank(bottom - 1)) --bottom;
    int left = w, right = 0;
    for (int y = top; y < bottom; ++y) {
        const std::uint32_t* p = row(y);
        int l = 0, rr = w;
        while (l < left && p[l] == 0) ++l;
        while (rr > right && p[rr - 1] == 0) --rr;
        left = std::min(left, l);
        right = std::max(right, rr);
    }
    if (left == 0 && top == 0 && right == w && bottom == h) return;
    SurfacePtr cut = copyPixels(s, left, top, right - left, bottom - top);
    if (!cut) return;
    r.surface = std::move(cut);
    r.x += left;
    r.y += top;
}

}  // namespace

// A raster over the whole pixels that `area` (in the frame) touches; empty
// when it would hold more than maxPixels or memory runs out.
Raster blankRaster(const Rect& area, const Matrix& frame, std::int64_t maxPixels) {
    Raster r;
    const double left = std::floor(area.left()), top = std::floor(area.top());
    const double right = std::ceil(area.right()), bottom = std::ceil(area.bottom());
    const double pixels = (right - left) * (bottom - top);
    if (!std::isfinite(pixels) || pixels > static_cast<double>(maxPixels)) return r;
    r.surface = makeSurface(static_cast<int>(right - left), static_cast<int>(bottom - top));
    r.x = static_cast<int>(left);
    r.y = static_cast<int>(top);
    r.frame = frame;
    return r;
}

void finishRaster(Raster& r) {
    cairo_surface_flush(r.surface.get());
    if (r.frame.b != 0 || r.frame.c != 0) trim(r);
    if (SurfacePtr opaque = opaqueCopy(r.surface.get())) r.surface = std::move(opaque);
}

void paintRows(Raster& r, const Art& art, int fromRow, int toRow) {
    CairoPtr cr(cairo_create(r.surface.get()));
    cairo_rectangle(cr.get(), 0, fromRow, r.width(), toRow - fromRow);
    cairo_clip(cr.get());
    cairo_matrix_t cm = toCairo(Matrix::translation(-r.x, -r.y) * r.frame);
    cairo_set_matrix(cr.get(), &cm);
    art.paint(cr.get());
}

RasterScale RasterScale::of(const Matrix& m) {
    if (m.b == 0 && m.c == 0) return {quantise(m.a), quantise(m.d)};
    return ofAxes(m);
}

RasterScale RasterScale::ofAxes(const Matrix& m) {
    return {quantise(std::hypot(m.a, m.b)), quantise(std::hypot(m.c, m.d))};
}

Matrix linearPart(const Matrix& m) { return {quantise(m.a), quantise(m.b), quantise(m.c), quantise(m.d), 0, 0}; }

Raster rasterise(const Rect& area, const Matrix& frame, std::int64_t maxPixels, const RasterPainter& paint) {
    if (frame.determinant() == 0 || area.isEmpty()) return {};
    // Pixels the drawing touches; filters see outside the surface as transparent.
    Raster r = blankRaster(area, frame, maxPixels);
    if (!r.surface) return {};
    {
        CairoPtr cr(cairo_create(r.surface.get()));
        paint(cr.get(), Matrix::translation(-r.x, -r.y) * frame);
    }
    finishRaster(r);
    return r;
}

Raster reframe(const Raster& raster, const Matrix& frame) {
    // From the old raster's pixels to the new frame's coordinates; bilinear
    // samples reach half a pixel past the old raster's edges.
    const Matrix newFromOld = frame * raster.frame.inverted() * Matrix::translation(raster.x, raster.y);
    const Rect area = newFromOld.mapRect({-0.5, -0.5, raster.width() + 1.0, raster.height() + 1.0});
    Raster r = blankRaster(area, frame, kMaxRasterPixels);
    if (!r.surface) return {};
    {
        CairoPtr cr(cairo_create(r.surface.get()));
        compositeSurface(cr.get(), raster.surface.get(), Matrix::translation(-r.x, -r.y) * newFromOld);
    }
    cairo_surface_flush(r.surface.get());
    trim(r);
    return r;
}

Raster rasterise(const Art& art, RasterScale scale, std::int64_t maxPixels) {
    const Matrix frame = scale.matrix();
    return rasterise(frame.mapRect(art.bounds(true)), frame, maxPixels, [&](cairo_t* cr, const Matrix& m) {
        cairo_matrix_t cm = toCairo(m);
        cairo_set_matrix(cr, &cm);
        art.paint(cr);
    });
}

Matrix rasterToDevice(const Matrix& deviceMatrix, const Raster& raster) {
    return deviceMatrix * raster.frame.inverted() * Matrix::translation(raster.x, raster.y);
}

}  // namespace rt
