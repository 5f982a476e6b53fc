#pragma once
// An underlay: a picture drawn beneath the whole display tree, in a rectangle
// of device pixels (a hardware video plane stands in this way). The tree is
// drawn over it, so only where nothing of the tree draws does it show.
#include <cairo.h>

#include <cstdint>

#include "runtime/base/geom.h"

namespace rt {

class Underlay {
public:
    virtual ~Underlay() = default;
    // The device pixels it covers; empty when it shows nothing.
    virtual Rect area() const = 0;
    // Changes whenever what it paints changes.
    virtual std::uint64_t revision() const = 0;
    // Paints its area onto cr (transform: the identity; the frame's clip set).
    virtual void paint(cairo_t* cr) const = 0;
};

}  // namespace rt
