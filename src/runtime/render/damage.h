#pragma once
// Damage: the stage pixels a frame has to draw anew, as a set of whole-pixel
// rectangles that do not overlap.
#include <cairo.h>

#include <memory>
#include <vector>

#include "runtime/base/geom.h"

namespace rt {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The overlap of two rectangles (empty when they do not meet).
Rect intersect(const Rect& a, const Rect& b);

class Damage {
public:
    // Damage on a width x height surface; nothing is outside it.
    Damage(int width = 0, int height = 0);
    Damage(const Damage& other);
    Damage& operator=(const Damage& other);
    Damage(Damage&&) noexcept = default;
    Damage& operator=(Damage&&) noexcept = default;
    ~Damage();

    static Damage whole(int width, int height);

    // Adds the pixels r touches; a rectangle that is not finite damages everything.
    void add(const Rect& r);
    void add(const PixelRect& r);
    void add(const Damage& other);
    void addWhole();
    // Takes away the pixels of other.
    void subtract(const Damage& other);

    bool empty() const;
    bool coversWhole() const;
    PixelRect bounds() const;
    double area() const;  // in pixels
    std::vector<PixelRect> rects() const;
    // Caps the number of rectangles: many small ones are joined into tiles,
    // and too many tiles, or tiles filling half their bounds, into their
    // bounds (the whole surface when those fill most of it). Compositing and
    // uploading cost per rectangle, so a few larger ones beat a swarm.
    void simplify();
    // Clips cr (transform: the identity) to the damage moved by (dx, dy).
    void clip(cairo_t* cr, int dx = 0, int dy = 0) const;

private:
    struct RegionDeleter {
        void operator()(cairo_region_t* r) const { cairo_region_destroy(r); }
    };
    std::unique_ptr<cairo_region_t, RegionDeleter> region_;
    int width_ = 0, height_ = 0;
};

}  // namespace rt
