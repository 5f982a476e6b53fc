#include "runtime/render/raster_cache.h"

namespace rt {

const Raster* RasterCache::get(const std::shared_ptr<Art>& art, RasterScale scale, bool* tooLarge) {
    if (tooLarge) *tooLarge = false;
    if (!art || scale.isEmpty()) return nullptr;
    Entry& e = entries_[Key{art.get(), scale.sx, scale.sy}];
    // A dead weak pointer means another art now lives at the same address.
    if (e.art.lock() != art || e.version != art->version()) {
        e.art = art;
        e.version = art->version();
        e.raster = rasterise(*art, scale);
        e.tooLarge = !e.raster.surface && !art->bounds(true).isEmpty();
        ++rasterisations_;
    }
    e.lastUsed = frame_;
    if (tooLarge) *tooLarge = e.tooLarge;
    return e.raster.surface ? &e.raster : nullptr;
}

void RasterCache::endFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        bool stale = it->second.art.expired() || frame_ - it->second.lastUsed > kKeepFrames;
        it = stale ? entries_.erase(it) : std::next(it);
    }
    ++frame_;
}

}  // namespace rt
