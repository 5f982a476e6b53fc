/*
 * Copies the source into a larger transparent-edged surface, then blurs it in place, rows before
 * columns, once per quality step. Each pass slides a running sum along a line, so its cost does
 * not grow with the radius.
 */
#include "runtime/render/blur.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace rt {
namespace {

// The half-width of the odd box closest to `width`.
int boxRadius(double width) { return width > 1 ? static_cast<int>(std::lround((width - 1) / 2)) : 0; }

// One box pass over `count` pixels spaced `step` apart, through a scratch line.
void boxPass(std::uint32_t* first, int count, int step, int radius, std::vector<std::uint32_t>& line) {
    line.resize(count);
    // The pass overwrites its own input, so the sums read from this copy.
    for (int i = 0; i < count; ++i) line[i] = first[i * step];
    const std::uint32_t window = 2 * radius + 1;
    std::uint32_t sum[4] = {0, 0, 0, 0};
    // Pixels outside the line count as transparent.
    auto take = [&](int i, bool enters) {
        if (i < 0 || i >= count) return;
        for (int c = 0; c < 4; ++c) {
            std::uint32_t v = (line[i] >> (8 * c)) & 0xff;
            sum[c] = enters ? sum[c] + v : sum[c] - v;
        }
    };
    // Loads all but the last pixel of the first window; the loop below adds that one before each
    // output and drops the oldest after it.
    for (int i = -radius; i < radius; ++i) take(i, true);
    for (int i = 0; i < count; ++i) {
        take(i + radius, true);
        std::uint32_t out = 0;
        // Adding half the window rounds to nearest: radius 1 gives a window of 3, and a sum of 200
        // becomes 201 / 3 = 67.
        for (int c = 0; c < 4; ++c) out |= ((sum[c] + window / 2) / window) << (8 * c);
        first[i * step] = out;
        take(i - radius, false);
    }
}

}  // namespace

Blurred blurSurface(cairo_surface_t* src, double blurX, double blurY, int quality) {
    quality = std::clamp(quality, 1, 15);
    const int rx = boxRadius(blurX), ry = boxRadius(blurY);
    Blurred out;
    // Each pass spreads colour by one radius: blurX 5 gives radius 2, so quality 3 needs 6 pixels
    // a side.
    out.padX = rx * quality;
    out.padY = ry * quality;
    const int w = cairo_image_surface_get_width(src) + 2 * out.padX;
    const int h = cairo_image_surface_get_height(src) + 2 * out.padY;
    out.surface = copyPixels(src, -out.padX, -out.padY, w, h);
    if (!out.surface) return out;
    auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(out.surface.get()));
    // Cairo's stride is in bytes and may include padding, so rows are stepped by it, in pixels,
    // and not by w.
    const int stride = cairo_image_surface_get_stride(out.surface.get()) / 4;
    std::vector<std::uint32_t> line;
    for (int pass = 0; pass < quality; ++pass) {
        if (rx > 0)
            for (int y = 0; y < h; ++y) boxPass(pixels + y * stride, w, 1, rx, line);
        if (ry > 0)
            for (int x = 0; x < w; ++x) boxPass(pixels + x, h, stride, ry, line);
    }
    // Cairo must be told that the pixels were written behind its back.
    cairo_surface_mark_dirty(out.surface.get());
    return out;
}

}  // namespace rt
