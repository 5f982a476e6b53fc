#pragma once
// Rasters: drawings painted into surfaces at a device scale, and the mapping
// that puts them back on the device.
#include <cstdint>
#include <functional>

#include "runtime/base/geom.h"
#include "runtime/display/art.h"
#include "runtime/render/surface.h"

namespace rt {

// The scale part of a device transform that drawings are rasterised at: the
// signed axis scales when the transform has no rotation or skew, otherwise the
// lengths of its axes (the compositor then turns the raster bilinearly).
struct RasterScale {
    double sx = 1;
    double sy = 1;

    static RasterScale of(const Matrix& deviceMatrix);
    // The scales of the axes of a transform, whether it turns or not.
    static RasterScale ofAxes(const Matrix& deviceMatrix);
    bool isEmpty() const { return sx == 0 || sy == 0; }
    Matrix matrix() const { return {sx, 0, 0, sy, 0, 0}; }
    friend bool operator==(const RasterScale&, const RasterScale&) = default;
};

// The linear part of a device transform (its translation dropped), kept to a
// millionth like RasterScale.
Matrix linearPart(const Matrix& deviceMatrix);

// A surface with a pixel offset: its pixel (0, 0) lies at (x, y) of the
// frame it was drawn in, the local coordinates seen through `frame` (a linear
// transform: a scale, or a scale and a turn).
struct Raster {
    SurfacePtr surface;
    int x = 0;
    int y = 0;
    Matrix frame;

    int width() const { return surface ? cairo_image_surface_get_width(surface.get()) : 0; }
    int height() const { return surface ? cairo_image_surface_get_height(surface.get()) : 0; }
};

// Rasters larger than this are not made; their drawings are painted as vectors.
inline constexpr std::int64_t kMaxRasterPixels = std::int64_t{64} << 20;

// Paints a drawing into a raster in `frame`; `area` bounds the drawing as
// seen through the frame. `paint` gets a context with the identity transform
// and the matrix from local coordinates to the raster's pixels. Empty when
// nothing would be drawn or the raster would hold more than `maxPixels`.
using RasterPainter = std::function<void(cairo_t* cr, const Matrix& pixelFromLocal)>;
Raster rasterise(const Rect& area, const Matrix& frame, std::int64_t maxPixels, const RasterPainter& paint);
Raster rasterise(const Art& art, RasterScale scale, std::int64_t maxPixels = kMaxRasterPixels);

// The pieces of rasterise, for painting a raster a band of rows at a time:
// a cleared raster over the pixels `area` touches (empty past maxPixels),
// then, once painted, trimmed (when turned) and made opaque where it is.
Raster blankRaster(const Rect& area, const Matrix& frame, std::int64_t maxPixels);
void finishRaster(Raster& r);
// Paints rows [fromRow, toRow) of art's raster in r (made by blankRaster for art).
void paintRows(Raster& r, const Art& art, int fromRow, int toRow);

// The raster drawn again, bilinearly, in another frame; empty when memory runs out.
Raster reframe(const Raster& raster, const Matrix& frame);

// Maps the pixels of a raster to the device, for a node whose full transform
// is `deviceMatrix` (a scale other than the raster's is made up bilinearly).
Matrix rasterToDevice(const Matrix& deviceMatrix, const Raster& raster);

}  // namespace rt
