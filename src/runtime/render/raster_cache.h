#pragma once
// Vector art rasterised once per device scale. An entry is redrawn only when
// its art's version changes; entries left unused for a while are dropped.
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "runtime/render/raster.h"

namespace rt {

class RasterCache {
public:
    // Frames an entry stays after its last use (a clip returning to a frame finds it).
    static constexpr std::uint64_t kKeepFrames = 48;

    // The raster of art at scale: the cached one, or a fresh one when the art
    // changed or was never drawn at that scale. Null when the art draws nothing
    // or is too large to cache (`tooLarge`: paint it as vectors then).
    const Raster* get(const std::shared_ptr<Art>& art, RasterScale scale, bool* tooLarge = nullptr);

    // Ends a frame: drops entries whose art is gone or that went unused too long.
    void endFrame();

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
    };
    std::map<Key, Entry> entries_;
    std::uint64_t frame_ = 0;
    std::uint64_t rasterisations_ = 0;
};

}  // namespace rt
