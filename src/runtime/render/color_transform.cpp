/*
 * Recolours a cairo image surface in place and splits a transform so that plain fading can be left
 * to compositing. Each pixel is turned back to straight colour, transformed, clamped and
 * premultiplied again. Its new alpha is worked out first, since the colours are scaled by it.
 */
#include "runtime/render/color_transform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace rt {
namespace {

std::uint32_t channel(double v) { return static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L)); }

}  // namespace

void applyColorTransform(cairo_surface_t* surface, const ColorTransform& ct) {
    if (ct.isIdentity()) return;
    // Drawing still pending in cairo must reach the pixel memory before it is read directly.
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = row[x];
            const double a = p >> 24;
            const std::uint32_t outA = channel(a * ct.alphaMultiplier + ct.alphaOffset);
            if (outA == 0) {
                row[x] = 0;
                continue;
            }
            // Straight colour of the pixel; a transparent one has none, and takes the offsets alone.
            auto straight = [&](int shift) { return a > 0 ? ((p >> shift) & 0xff) * 255.0 / a : 0.0; };
            // Premultiplies with rounding: a channel of 200 at outA 128 gives (25600 + 127) / 255
            // = 100. The result never exceeds outA, as premultiplied pixels require.
            auto out = [&](int shift, double mul, double off) {
                return (channel(straight(shift) * mul + off) * outA + 127) / 255 << shift;
            };
            row[x] = outA << 24 | out(16, ct.redMultiplier, ct.redOffset) | out(8, ct.greenMultiplier, ct.greenOffset) |
                     out(0, ct.blueMultiplier, ct.blueOffset);
        }
    }
    cairo_surface_mark_dirty(surface);
}

ColorSplit splitColor(const ColorTransform& ct) {
    // An alpha offset cannot be expressed as a single factor, so the whole transform stays in the
    // tint.
    if (ct.alphaOffset != 0) return {1, ct};
    ColorSplit split{ct.alphaMultiplier, ct};
    split.tint.alphaMultiplier = 1;
    return split;
}

}  // namespace rt
