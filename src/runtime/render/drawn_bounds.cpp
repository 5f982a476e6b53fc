/*
 * Computes recursively the device rectangle a subtree draws into, widening from the inside out, so
 * that a parent's blur grows an area its children's blurs have already grown.
 */
#include "runtime/render/drawn_bounds.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/container.h"
#include "runtime/render/damage.h"
#include "runtime/render/group_cache.h"
#include "runtime/render/raster.h"

namespace rt {

double blurSpread(const std::vector<Filter>& filters, const Matrix& m) {
    const RasterScale scale = RasterScale::ofAxes(m);
    double spread = 0;
    for (const Filter& f : filters)
        spread += f.quality * std::max(f.blurX * std::fabs(scale.sx), f.blurY * std::fabs(scale.sy)) / 2;
    if (spread == 0) return 0;
    // Blurred along turned axes, it spreads further along the device's; two
    // pixels for the bilinear steps of turning and placing the raster.
    const bool turned = m.b != 0 || m.c != 0;
    // With quality 2, blurX 10 and blurY 4 at scale 1, the spread is 2 * 10 / 2 = 10, and an
    // unturned blur gets 10 * 1.125 + 2 = 13.25 pixels.
    return spread * GroupCache::kScaleSlack * (turned ? std::sqrt(2.0) : 1.0) + 2;
}

Rect padded(const Rect& r, double pad) {
    if (r.isEmpty()) return {};
    return {r.x - pad, r.y - pad, r.width + 2 * pad, r.height + 2 * pad};
}

Rect drawnBounds(const DisplayObject& node, const Matrix& m, bool ownFilters) {
    Rect r;
    if (const auto& art = node.content()) r = m.mapRect(art->bounds(true));
    if (const DisplayObjectContainer* c = node.asContainer())
        for (const NodePtr& child : c->children())
            if (child->visible() && !child->isMask()) r = r.united(drawnBounds(*child, m * child->matrix()));
    // The scroll rectangle cuts before the filters widen, since the blur of the clipped drawing
    // reaches past the clip.
    if (const auto& scroll = node.scrollRect()) r = intersect(r, m.mapRect(*scroll));
    if (ownFilters && !node.filters().empty()) r = padded(r, blurSpread(node.filters(), m));
    return r;
}

}  // namespace rt
