/*
 * Creates and copies Cairo image surfaces, reporting failure as a null handle, and keeps a pool of
 * scratch surfaces indexed by nesting depth. at() grows a slot and records the largest size asked
 * for; endFrame() uses those peaks at intervals to release surfaces that have become too big. The
 * pool owns what at() returns, so callers must not destroy it or hold it past a call that may
 * replace or release it.
 */
#include "runtime/render/surface.h"

#include <algorithm>

namespace rt {

SurfacePtr makeSurface(int width, int height, cairo_format_t format) {
    if (width <= 0 || height <= 0) return nullptr;
    SurfacePtr s(cairo_image_surface_create(format, width, height));
    // Cairo reports failure through the status of a non-null surface, so a null check would not
    // catch it.
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    return s;  // new image surfaces are zero-filled
}

SurfacePtr copyPixels(cairo_surface_t* src, int x, int y, int width, int height, cairo_format_t format) {
    SurfacePtr dst = makeSurface(width, height, format);
    if (!dst) return nullptr;
    {
        // SOURCE replaces the pixels, alpha included, instead of blending. The offset brings src's
        // (x, y) to (0, 0), and the context is gone before the flush.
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

namespace {

int widthOf(const SurfacePtr& s) { return s ? cairo_image_surface_get_width(s.get()) : 0; }
int heightOf(const SurfacePtr& s) { return s ? cairo_image_surface_get_height(s.get()) : 0; }

}  // namespace

cairo_surface_t* ScratchSurfaces::at(std::size_t depth, int width, int height) {
    if (slots_.size() <= depth) slots_.resize(depth + 1);
    Slot& slot = slots_[depth];
    slot.peakWidth = std::max(slot.peakWidth, width);
    slot.peakHeight = std::max(slot.peakHeight, height);
    SurfacePtr& s = slot.surface;
    // Neither side shrinks: a 100 x 50 surface asked for 60 x 80 becomes 100 x 80. Growing drops
    // the old contents, and a failed allocation leaves the slot empty and returns null.
    if (!s || widthOf(s) < width || heightOf(s) < height) s = makeSurface(std::max(width, widthOf(s)), std::max(height, heightOf(s)));
    return s.get();
}

void ScratchSurfaces::endFrame() {
    if (++frames_ % kKeepFrames != 0) return;
    for (Slot& slot : slots_) {
        // A slot nobody asked for has peaks of 0, so any surface in it goes. With a peak width of
        // 100, one 300 wide goes and one 150 wide stays.
        if (widthOf(slot.surface) > 2 * slot.peakWidth || heightOf(slot.surface) > 2 * slot.peakHeight)
            slot.surface.reset();
        slot.peakWidth = slot.peakHeight = 0;
    }
    while (!slots_.empty() && !slots_.back().surface) slots_.pop_back();
}

void ScratchSurfaces::limit(int width, int height) {
    for (Slot& slot : slots_)
        if (widthOf(slot.surface) > width || heightOf(slot.surface) > height) slot.surface.reset();
}

std::int64_t ScratchSurfaces::pixels() const {
    std::int64_t all = 0;
    for (const Slot& slot : slots_) all += std::int64_t{widthOf(slot.surface)} * heightOf(slot.surface);
    return all;
}

SurfacePtr opaqueCopy(cairo_surface_t* s) {
    // Pending drawing must reach memory before the pixels are read directly.
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    if (!data || cairo_image_surface_get_format(s) != CAIRO_FORMAT_ARGB32) return nullptr;
    for (int y = 0; y < h; ++y) {
        // ARGB32 pixels are native-endian 32-bit words, so the shift finds alpha in the top byte
        // on any machine.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x)
            if ((row[x] >> 24) != 0xff) return nullptr;
    }
    return copySurface(s, CAIRO_FORMAT_RGB24);
}

}  // namespace rt
