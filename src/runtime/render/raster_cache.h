#pragma once
// Vector art rasterised once per device scale. An entry is redrawn only when
// its art's version changes; entries left unused for a while are dropped.
// The rasters together hold at most a budget of pixels: past it, the rasters
// not drawn in this frame go first, least recently used first, and what still
// does not fit is painted as vectors until there is room (a huge scale, such
// as a window ten pixels wide and ten thousand high, cannot fill the memory).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <tuple>

#include "runtime/render/raster.h"

namespace rt {

class RasterCache {
public:
    // Frames an entry stays after its last use (a clip returning to a frame finds it).
    static constexpr std::uint64_t kKeepFrames = 48;
    // The budget when none is set: 256 MB of pixels.
    static constexpr std::int64_t kDefaultBudget = std::int64_t{64} << 20;

    // The raster of art at scale: the cached one, or a fresh one when the art
    // changed or was never drawn at that scale. Null when the art draws nothing
    // or is too large to cache (`tooLarge`: paint it as vectors then).
    const Raster* get(const std::shared_ptr<Art>& art, RasterScale scale, bool* tooLarge = nullptr);

    // Rasterises art at scale ahead of its use, a band of rows at a time
    // until `done()` says the time is up; true once the raster is whole.
    // get() finishes a raster left half done.
    bool warm(const std::shared_ptr<Art>& art, RasterScale scale, const std::function<bool()>& done);

    // Ends a frame: drops entries whose art is gone, or that went
    // unused for more than `keepFrames` frames.
    void endFrame(std::uint64_t keepFrames = kKeepFrames);

    // The most pixels the rasters may hold together.
    void setBudget(std::int64_t pixels) { budget_ = pixels; }
    // The pixels the rasters hold.
    std::int64_t pixels() const { return pixels_; }

    std::size_t size() const { return entries_.size(); }
    // How many times art was painted into a raster (tests, the benchmark).
    std::uint64_t rasterisations() const { return rasterisations_; }

private:
    using Key = std::tuple<const Art*, double, double>;
    struct Entry {
        std::weak_ptr<Art> art;
        std::uint64_t version = 0;
        std::uint64_t lastUsed = 0;
        bool tooLarge = false;
        Raster raster;
        int paintedRows = -1;  // rows painted so far while warming, -1 when whole
        bool overBudget = false;  // painted as vectors for want of room, tried again each use
    };
    // Paints e's raster of art on from its painted rows, until done().
    void paintOn(Entry& e, const Art& art, const std::function<bool()>& done);
    // (Re)makes e's raster of art at scale within the budget; blank (to be
    // painted band by band) when `blank`.
    void remake(Entry& e, const std::shared_ptr<Art>& art, RasterScale scale, bool blank);
    // Lets go of rasters not drawn in this frame, least recently used first,
    // until `want` more pixels fit the budget; false when they still do not.
    bool makeRoom(std::int64_t want, const Entry& keep);
    void setRaster(Entry& e, Raster r);
    std::map<Key, Entry> entries_;
    std::int64_t budget_ = kDefaultBudget;
    std::int64_t pixels_ = 0;
    std::uint64_t frame_ = 0;
    std::uint64_t rasterisations_ = 0;
};

}  // namespace rt
