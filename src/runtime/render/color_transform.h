#pragma once
// Colour transforms applied to the pixels of a surface.
#include <cairo.h>

#include "runtime/display/display_object.h"

namespace rt {

// Applies ct in place to a premultiplied ARGB32 surface: each channel of the
// straight colour becomes channel * multiplier + offset, clamped to 0..255.
void applyColorTransform(cairo_surface_t* surface, const ColorTransform& ct);

// Splits ct into what compositing applies (an alpha) and what must be applied
// to the pixels first (`tint`, the identity when nothing is left).
struct ColorSplit {
    double alpha = 1;
    ColorTransform tint;
};
ColorSplit splitColor(const ColorTransform& ct);

// A node's own colour transform with its alpha folded in.
inline ColorTransform ownColor(const DisplayObject& node) {
    ColorTransform c = node.colorTransform();
    c.alphaMultiplier *= node.alpha();
    return c;
}

// Whether a colour transform leaves nothing visible.
inline bool transparent(const ColorTransform& c) { return c.alphaMultiplier <= 0 && c.alphaOffset <= 0; }

}  // namespace rt

