#pragma once
// Helpers of the pixel tests: reading ARGB32 pixels and simple test art.
#include <cairo.h>

#include <cstdint>

#include "runtime/display/art.h"
#include "runtime/render/surface.h"

namespace rt::test {

struct Argb {
    int a = 0, r = 0, g = 0, b = 0;  // premultiplied, 0 to 255
    friend bool operator==(const Argb&, const Argb&) = default;
};

inline Argb pixelAt(cairo_surface_t* s, int x, int y) {
    cairo_surface_flush(s);
    const auto* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
    if (cairo_image_surface_get_format(s) == CAIRO_FORMAT_RGB24) p |= 0xff000000u;
    return {int(p >> 24), int((p >> 16) & 0xff), int((p >> 8) & 0xff), int(p & 0xff)};
}

// Whether two pixels differ by at most `tolerance` in every channel.
inline bool near(const Argb& p, const Argb& q, int tolerance = 2) {
    auto close = [&](int u, int v) { return u - v <= tolerance && v - u <= tolerance; };
    return close(p.a, q.a) && close(p.r, q.r) && close(p.g, q.g) && close(p.b, q.b);
}

inline constexpr Argb kClear{0, 0, 0, 0};
inline constexpr Argb kRed{255, 255, 0, 0};
inline constexpr Argb kGreen{255, 0, 255, 0};
inline constexpr Argb kBlue{255, 0, 0, 255};
inline constexpr Argb kWhite{255, 255, 255, 255};

// An opaque filled rectangle that counts how often it is painted.
class RectArt : public Art {
public:
    RectArt(Rect r, double red, double green, double blue, double alpha = 1)
        : rect_(r), rgba_{red, green, blue, alpha} {}

    Rect bounds(bool = true) const override { return rect_; }
    void paint(cairo_t* cr) const override {
        ++paints;
        cairo_set_source_rgba(cr, rgba_[0], rgba_[1], rgba_[2], rgba_[3]);
        cairo_rectangle(cr, rect_.x, rect_.y, rect_.width, rect_.height);
        cairo_fill(cr);
    }
    void resize(Rect r) {
        rect_ = r;
        changed();
    }

    mutable int paints = 0;

private:
    Rect rect_;
    double rgba_[4];
};

inline SurfacePtr stageSurface(int w = 64, int h = 64) { return makeSurface(w, h); }

}  // namespace rt::test
