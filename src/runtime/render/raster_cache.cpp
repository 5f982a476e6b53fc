/*
 * Keeps vector art as rasters keyed by art and scale, counted against a shared pixel budget.
 * warm() starts a blank raster and paints it in bands; get() paints whatever rows are left before
 * handing the raster out. Both go through remake() when the art is new or changed, which asks
 * makeRoom() to evict idle entries first. pixels_ has to follow each change of a raster, and
 * endFrame() moves on the frame number that decides which entries count as idle.
 */
#include "runtime/render/raster_cache.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace rt {

namespace {

// Widened before multiplying: 50000 x 50000 is 2.5 billion, past a 32-bit int.
std::int64_t rasterPixels(const Raster& r) { return std::int64_t{r.width()} * r.height(); }

// The pixels a raster of art at scale would cover (as blankRaster counts them).
double pixelsAt(const Art& art, RasterScale scale) {
    // Edges round outwards, so a span from 0.4 to 10.2 counts as 11 pixels, not 9.8.
    const Rect area = scale.matrix().mapRect(art.bounds(true));
    return (std::ceil(area.right()) - std::floor(area.left())) * (std::ceil(area.bottom()) - std::floor(area.top()));
}

}  // namespace

void RasterCache::setRaster(Entry& e, Raster r) {
    pixels_ -= rasterPixels(e.raster);
    e.raster = std::move(r);
    pixels_ += rasterPixels(e.raster);
}

bool RasterCache::makeRoom(std::int64_t want, const Entry& keep) {
    if (pixels_ + want <= budget_) return true;
    // keep is left out because get() has not yet refreshed its lastUsed, and erasing it would
    // leave the caller's reference dangling.
    std::vector<std::map<Key, Entry>::iterator> idle;
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if (&it->second != &keep && it->second.lastUsed < frame_ && it->second.raster.surface) idle.push_back(it);
    std::sort(idle.begin(), idle.end(), [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
    for (auto it : idle) {
        if (pixels_ + want <= budget_) break;
        pixels_ -= rasterPixels(it->second.raster);
        entries_.erase(it);
    }
    return pixels_ + want <= budget_;
}

void RasterCache::remake(Entry& e, const std::shared_ptr<Art>& art, RasterScale scale, bool blank) {
    e.art = art;
    e.version = art->version();
    e.paintedRows = -1;
    // The old raster goes first, so its pixels do not count against its own replacement.
    setRaster(e, {});
    const double want = pixelsAt(*art, scale);
    // A size that is not finite or is above the limit never reaches makeRoom(), so it evicts
    // nothing and the cast stays in range.
    e.overBudget = std::isfinite(want) && want <= static_cast<double>(kMaxRasterPixels) &&
                   !makeRoom(static_cast<std::int64_t>(want), e);
    if (!e.overBudget) {
        if (blank) {
            const Matrix frame = scale.matrix();
            setRaster(e, blankRaster(frame.mapRect(art->bounds(true)), frame, kMaxRasterPixels));
            if (e.raster.surface) e.paintedRows = 0;
        } else {
            setRaster(e, rasterise(*art, scale));
        }
        ++rasterisations_;
    }
    // Also set when the budget had no room, so the caller falls back to vectors.
    e.tooLarge = !e.raster.surface && !art->bounds(true).isEmpty();
}

const Raster* RasterCache::get(const std::shared_ptr<Art>& art, RasterScale scale, bool* tooLarge) {
    if (tooLarge) *tooLarge = false;
    if (!art || scale.isEmpty()) return nullptr;
    Entry& e = entries_[Key{art.get(), scale.sx, scale.sy}];
    // A dead weak pointer means another art now lives at the same address.
    if (e.art.lock() != art || e.version != art->version() || e.overBudget) {
        remake(e, art, scale, false);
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
    if (e.art.lock() != art || e.version != art->version()) remake(e, art, scale, true);
    if (e.paintedRows >= 0) paintOn(e, *art, done);
    // An entry that got no raster has -1 here too: there is nothing left to warm.
    return e.paintedRows < 0;
}

void RasterCache::paintOn(Entry& e, const Art& art, const std::function<bool()>& done) {
    constexpr int kBand = 64;
    const int height = e.raster.height();
    while (e.paintedRows < height) {
        const int to = std::min(height, e.paintedRows + kBand);
        paintRows(e.raster, art, e.paintedRows, to);
        e.paintedRows = to;
        // Asked only between bands, so each call makes progress: 150 rows go as 0-64, 64-128,
        // 128-150.
        if (e.paintedRows < height && done()) return;
    }
    // Taken off and added again around the call, so the total holds whatever size finishRaster
    // leaves.
    pixels_ -= rasterPixels(e.raster);
    finishRaster(e.raster);
    pixels_ += rasterPixels(e.raster);
    e.paintedRows = -1;
}

void RasterCache::endFrame(std::uint64_t keepFrames) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // With keepFrames 48, an entry last used in frame 10 survives frame 58 and goes in frame
        // 59.
        bool stale = it->second.art.expired() || frame_ - it->second.lastUsed > keepFrames;
        if (stale) pixels_ -= rasterPixels(it->second.raster);
        it = stale ? entries_.erase(it) : std::next(it);
    }
    ++frame_;
}

}  // namespace rt
