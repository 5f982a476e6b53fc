#include "runtime/render/group_cache.h"

#include "runtime/display/container.h"

namespace rt {
namespace {

void mix(std::uint64_t& h, std::uint64_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); }

// Whether a raster made at `kept` may be drawn at `wanted`: both axes
// change their length by at most a factor of `slack`.
bool closeEnough(RasterScale kept, RasterScale wanted, double slack) {
    auto close = [&](double k, double w) {
        const double ratio = w / k;
        return ratio >= 1 / slack && ratio <= slack;
    };
    return close(kept.sx, wanted.sx) && close(kept.sy, wanted.sy);
}

}  // namespace

GroupKey GroupKey::of(const DisplayObject& node) {
    // The node's own revision also moves with its transform, so it is left
    // out: its art and every child's revision (and which children) say the rest.
    std::uint64_t stamp = 0;
    if (const auto& art = node.content()) {
        mix(stamp, reinterpret_cast<std::uintptr_t>(art.get()));
        mix(stamp, art->version());
    }
    if (const DisplayObjectContainer* c = node.asContainer()) {
        for (const NodePtr& child : c->children()) {
            mix(stamp, reinterpret_cast<std::uintptr_t>(child.get()));
            mix(stamp, child->subtreeRevision());
        }
    }
    return {stamp, node.filters(), node.scrollRect()};
}

const Raster* GroupCache::find(const DisplayObject& node, const GroupKey& key, const Matrix& frame) {
    auto it = entries_.find(&node);
    if (it == entries_.end()) return nullptr;
    Entry& e = it->second;
    const bool moving = !(frame == e.lastWanted);
    e.lastWanted = frame;
    if (e.node.lock().get() != &node || !(e.key == key)) return nullptr;
    const Matrix& kept = e.raster.frame;
    const bool close = closeEnough(RasterScale::ofAxes(kept), RasterScale::ofAxes(frame), kScaleSlack);
    if (!(kept == frame) && !(slack_ && moving && close)) return nullptr;
    if (!(kept == frame)) approximate_.push_back(&node);
    e.lastUsed = frame_;
    return &e.raster;
}

const Raster* GroupCache::store(const DisplayObject& node, GroupKey key, Raster raster) {
    ++redraws_;
    std::shared_ptr<const DisplayObject> held = node.self();
    if (!held) {
        scratch_ = std::move(raster);
        return &scratch_;
    }
    Entry& e = entries_[&node];
    const Matrix wanted = raster.frame;
    e = Entry{held, std::move(key), std::move(raster), wanted, frame_};
    return &e.raster;
}

void GroupCache::endFrame(std::uint64_t keepFrames) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        bool stale = it->second.node.expired() || frame_ - it->second.lastUsed > keepFrames;
        it = stale ? entries_.erase(it) : std::next(it);
    }
    ++frame_;
}

}  // namespace rt
