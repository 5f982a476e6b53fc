#include "runtime/render/raster_cache.h"

#include <algorithm>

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
        e.paintedRows = -1;
        ++rasterisations_;
    } else if (e.paintedRows >= 0) {
        paintOn(e, *art, [] { return false; });
    }
    e.lastUsed = frame_;
    if (tooLarge) *tooLarge = e.tooLarge;
    return e.raster.surface ? &e.raster : nullptr;
}

bool RasterCache::warm(const std::shared_ptr<Art>& art, RasterScale scale, const std::function<bool()>& done) {
    if (!art || scale.isEmpty()) return true;
    Entry& e = entries_[Key{art.get(), scale.sx, scale.sy}];
    e.lastUsed = frame_;
    if (e.art.lock() != art || e.version != art->version()) {
        e.art = art;
        e.version = art->version();
        const Matrix frame = scale.matrix();
        e.raster = blankRaster(frame.mapRect(art->bounds(true)), frame, kMaxRasterPixels);
        e.tooLarge = !e.raster.surface && !art->bounds(true).isEmpty();
        e.paintedRows = e.raster.surface ? 0 : -1;
        ++rasterisations_;
    }
    if (e.paintedRows >= 0) paintOn(e, *art, done);
    return e.paintedRows < 0;
}

void RasterCache::paintOn(Entry& e, const Art& art, const std::function<bool()>& done) {
    constexpr int kBand = 64;
    const int height = e.raster.height();
    while (e.paintedRows < height) {
        const int to = std::min(height, e.paintedRows + kBand);
        paintRows(e.raster, art, e.paintedRows, to);
        e.paintedRows = to;
        if (e.paintedRows < height && done()) return;
    }
    finishRaster(e.raster);
    e.paintedRows = -1;
}

void RasterCache::endFrame(std::uint64_t keepFrames) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        bool stale = it->second.art.expired() || frame_ - it->second.lastUsed > keepFrames;
        it = stale ? entries_.erase(it) : std::next(it);
    }
    ++frame_;
}

}  // namespace rt
