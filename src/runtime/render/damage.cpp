/*
 * Keeps the set of damaged pixels in a cairo region, which merges whatever is added so that its
 * rectangles stay disjoint. Fractional rectangles are cut to the surface and widened to whole
 * pixels on the way in. Once damage is collected, simplify() can trade exactness for fewer
 * rectangles, and clip() then limits drawing to the result. A moved-from object has a null region,
 * which the queries treat as empty.
 */
#include "runtime/render/damage.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

constexpr int kMaxRects = 24;     // more than this are joined into tiles
constexpr int kMaxTiles = 48;     // more tiles than this become their bounds
constexpr int kTile = 64;

cairo_rectangle_int_t toCairo(const PixelRect& r) { return {r.x, r.y, r.width, r.height}; }

}  // namespace

// Rectangles that only share an edge do not meet: the comparisons are strict, so the result is the
// empty Rect.
Rect intersect(const Rect& a, const Rect& b) {
    const double l = std::max(a.left(), b.left()), t = std::max(a.top(), b.top());
    const double r = std::min(a.right(), b.right()), bt = std::min(a.bottom(), b.bottom());
    return r > l && bt > t ? Rect{l, t, r - l, bt - t} : Rect{};
}

Damage::Damage(int width, int height) : region_(cairo_region_create()), width_(width), height_(height) {}

// The region has a single owner, so a copy needs a region of its own; changing one Damage then
// leaves the other alone.
Damage::Damage(const Damage& other)
    : region_(cairo_region_copy(other.region_.get())), width_(other.width_), height_(other.height_) {}

Damage& Damage::operator=(const Damage& other) {
    if (this != &other) {
        region_.reset(cairo_region_copy(other.region_.get()));
        width_ = other.width_;
        height_ = other.height_;
    }
    return *this;
}

Damage::~Damage() = default;

Damage Damage::whole(int width, int height) {
    Damage d(width, height);
    d.addWhole();
    return d;
}

void Damage::add(const Rect& r) {
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) || !std::isfinite(r.height)) {
        addWhole();
        return;
    }
    // Cutting to the surface comes before the casts below, because converting a double beyond
    // int's range is undefined.
    const Rect inside = intersect(r, {0, 0, double(width_), double(height_)});
    if (inside.isEmpty()) return;
    // Rounds outwards so that partly touched pixels count: x = 10.2 with width 3.5 spans 10.2 to
    // 13.7 and becomes 10 to 14, a width of 4.
    const int l = static_cast<int>(std::floor(inside.left())), t = static_cast<int>(std::floor(inside.top()));
    const int rr = static_cast<int>(std::ceil(inside.right())), b = static_cast<int>(std::ceil(inside.bottom()));
    add(PixelRect{l, t, rr - l, b - t});
}

void Damage::add(const PixelRect& r) {
    if (!region_ || r.width <= 0 || r.height <= 0) return;
    const cairo_rectangle_int_t c = toCairo(r);
    cairo_region_union_rectangle(region_.get(), &c);
}

void Damage::add(const Damage& other) {
    if (region_ && other.region_) cairo_region_union(region_.get(), other.region_.get());
}

// Can raise the rectangle count: a hole in the middle of one rectangle leaves several around it.
void Damage::subtract(const Damage& other) {
    if (region_ && other.region_) cairo_region_subtract(region_.get(), other.region_.get());
}

void Damage::addWhole() { add(PixelRect{0, 0, width_, height_}); }

// The rectangles are disjoint, so no pixel is counted twice. The product is taken in double, where
// a large surface cannot overflow int.
double Damage::area() const {
    double all = 0;
    for (const PixelRect& r : rects()) all += double(r.width) * r.height;
    return all;
}

bool Damage::empty() const { return !region_ || cairo_region_is_empty(region_.get()); }

// A surface without pixels is never covered, so callers can tell it from full damage.
bool Damage::coversWhole() const {
    const cairo_rectangle_int_t all{0, 0, width_, height_};
    return region_ && width_ > 0 && height_ > 0 &&
           cairo_region_contains_rectangle(region_.get(), &all) == CAIRO_REGION_OVERLAP_IN;
}

PixelRect Damage::bounds() const {
    if (empty()) return {};
    cairo_rectangle_int_t e;
    cairo_region_get_extents(region_.get(), &e);
    return {e.x, e.y, e.width, e.height};
}

std::vector<PixelRect> Damage::rects() const {
    std::vector<PixelRect> out;
    if (!region_) return out;
    const int n = cairo_region_num_rectangles(region_.get());
    out.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        cairo_rectangle_int_t r;
        cairo_region_get_rectangle(region_.get(), i, &r);
        out.push_back({r.x, r.y, r.width, r.height});
    }
    return out;
}

// The result contains all the old damage and usually more, since each step only widens it. At or
// below kMaxRects rectangles the region stays exact.
void Damage::simplify() {
    if (!region_ || cairo_region_num_rectangles(region_.get()) <= kMaxRects) return;
    Damage tiles(width_, height_);
    for (const PixelRect& r : rects()) {
        // Widens to the tile grid: x = 70 with width 10 runs from 64 to 128. The last column and
        // row are cut at the surface's edge, which need not be a multiple of kTile.
        const int l = r.x / kTile * kTile, t = r.y / kTile * kTile;
        const int rr = (r.x + r.width + kTile - 1) / kTile * kTile, b = (r.y + r.height + kTile - 1) / kTile * kTile;
        tiles.add(PixelRect{l, t, std::min(rr, width_) - l, std::min(b, height_) - t});
    }
    // Many tiles, or tiles that fill much of their bounds, cost more as a
    // clip than drawing their bounds; bounds that fill most of the surface
    // are drawn whole.
    const PixelRect bounds = tiles.bounds();
    const double boundsArea = double(bounds.width) * bounds.height;
    // Counts the rectangles left after neighbouring tiles have merged, not single tiles.
    if (cairo_region_num_rectangles(tiles.region_.get()) > kMaxTiles || tiles.area() >= boundsArea / 2) {
        tiles = Damage(width_, height_);
        // On an 800 x 600 surface the limit is 360000 pixels, so bounds of 640 x 576 (368640)
        // become the whole surface.
        tiles.add(boundsArea >= 0.75 * width_ * height_ ? PixelRect{0, 0, width_, height_} : bounds);
    }
    *this = std::move(tiles);
}

// Narrows any clip already set on cr. Empty damage gives an empty path, which clips everything
// away.
void Damage::clip(cairo_t* cr, int dx, int dy) const {
    cairo_new_path(cr);
    for (const PixelRect& r : rects()) cairo_rectangle(cr, r.x + dx, r.y + dy, r.width, r.height);
    cairo_clip(cr);
}

}  // namespace rt
