#include "runtime/render/group_cache.h"

#include "runtime/display/container.h"

namespace rt {
namespace {

void mix(std::uint64_t& h, std::uint64_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); }

}  // namespace

GroupKey GroupKey::of(const DisplayObject& node, RasterScale scale) {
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
    return {stamp, scale, node.filters(), node.scrollRect()};
}

const Raster* GroupCache::find(const DisplayObject& node, const GroupKey& key) {
    auto it = entries_.find(&node);
    if (it == entries_.end()) return nullptr;
    Entry& e = it->second;
    if (e.node.lock().get() != &node || !(e.key == key)) return nullptr;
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
    e = Entry{held, std::move(key), std::move(raster), frame_};
    return &e.raster;
}

void GroupCache::endFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        bool stale = it->second.node.expired() || frame_ - it->second.lastUsed > kKeepFrames;
        it = stale ? entries_.erase(it) : std::next(it);
    }
    ++frame_;
}

}  // namespace rt
