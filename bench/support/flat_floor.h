/*
 * Turns a display tree into a list of drawing steps and plays that list onto a Cairo surface, two
 * halves that a caller can time apart. flatten walks the tree depth first and appends in painting
 * order; replay runs the steps in that same order. The steps hold bare surface pointers and
 * release none of them, so the raster cache and the bitmaps must keep those surfaces alive until
 * replay is done.
 */
#pragma once
// The floor of the drawing benchmarks: what a frame shows, as a flat list of
// cached surfaces (art rasters and bitmaps) with the marks of layer groups,
// composited with plain Cairo. A renderer that adds little over this list is
// as fast as this design allows.
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "runtime/display/bitmap.h"
#include "runtime/display/container.h"
#include "runtime/render/composite.h"
#include "runtime/render/raster_cache.h"

namespace rt::bench {

struct FlatOp {
    enum Kind { Surface, BeginGroup, EndGroup } kind = Surface;
    cairo_surface_t* surface = nullptr;
    Matrix matrix;
    CompositeStyle style;
};

inline void flatten(const DisplayObject& node, const Matrix& parent, double alpha, RasterCache& cache,
                    std::vector<FlatOp>& ops) {
    // A hidden node takes its whole subtree out of the list, so the list holds no steps that show
    // nothing for this reason.
    if (!node.visible()) return;
    const Matrix m = parent * node.matrix();
    alpha *= node.alpha();
    const bool group = node.blendMode() == BlendMode::Layer;
    const cairo_operator_t op = node.blendMode() == BlendMode::Erase ? CAIRO_OPERATOR_DEST_OUT : CAIRO_OPERATOR_OVER;
    if (group) ops.push_back({FlatOp::BeginGroup});
    if (auto* bitmap = dynamic_cast<const Bitmap*>(&node); bitmap && bitmap->bitmapData()) {
        ops.push_back({FlatOp::Surface, bitmap->bitmapData()->surface(), m, {alpha, op, true}});
    } else if (const auto& art = node.content()) {
        if (const Raster* r = cache.get(art, RasterScale::of(m)))
            ops.push_back({FlatOp::Surface, r->surface.get(), rasterToDevice(m, *r), {alpha, op, true}});
    }
    // Children of a layer group start again from alpha 1, because EndGroup applies the group's
    // alpha once to the finished picture. A child at 0.5 in a group at 0.5 is painted at 0.5 and
    // then faded by 0.5, giving 0.25; passing the group's alpha down as well would fade it twice.
    if (const DisplayObjectContainer* c = node.asContainer())
        for (const NodePtr& child : c->children()) flatten(*child, m, group ? 1 : alpha, cache, ops);
    if (group) ops.push_back({FlatOp::EndGroup, nullptr, {}, {alpha}});
}

inline void replay(const std::vector<FlatOp>& ops, cairo_surface_t* target) {
    cairo_t* cr = cairo_create(target);
    // SOURCE replaces whatever the previous replay left in the target, so frames do not build up
    // on one another.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    for (const FlatOp& op : ops) {
        switch (op.kind) {
            case FlatOp::Surface: compositeSurface(cr, op.surface, op.matrix, op.style); break;
            case FlatOp::BeginGroup: cairo_push_group(cr); break;
            case FlatOp::EndGroup:
                cairo_pop_group_to_source(cr);
                cairo_paint_with_alpha(cr, op.style.alpha);
                break;
        }
    }
    cairo_destroy(cr);
    cairo_surface_flush(target);
}

inline double ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Sorts its own copy, so the caller's samples keep their order. With 300 samples and p = 0.5 it
// returns index 150, the upper of the two middle values; the min keeps p = 1 on the last one. It
// needs at least one sample.
inline double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * v.size()))];
}

}  // namespace rt::bench
