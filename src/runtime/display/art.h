#pragma once
// Art: the drawable content of a node (a shape's drawing, a text field's
// layout, an SVG drawing from the asset library). The renderer rasterises it
// into a cached surface at the node's device scale and redraws it only when
// that scale or the art's version changes.
#include <cairo.h>

#include <cstdint>

#include "runtime/base/geom.h"

namespace rt {

class Art {
public:
    virtual ~Art() = default;
    Art() = default;
    Art(const Art&) = delete;
    Art& operator=(const Art&) = delete;

    // Bounds in local coordinates, with or without the width of strokes.
    virtual Rect bounds(bool withStrokes = true) const = 0;
    // Paints in local coordinates; cr's transform maps them to device pixels.
    virtual void paint(cairo_t* cr) const = 0;
    // Whether the drawn shape covers the local point (a transparent pixel is no hit).
    virtual bool hitTest(double x, double y) const;

    // Grows whenever what paint() draws changes.
    std::uint64_t version() const { return version_; }

protected:
    void changed() { ++version_; }

private:
    std::uint64_t version_ = 1;
};

// Sets cr's source to a 0xRRGGBB colour.
void setSourceColor(cairo_t* cr, std::uint32_t rgb, double alpha = 1);

}  // namespace rt
