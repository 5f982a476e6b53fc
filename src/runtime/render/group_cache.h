#pragma once
// Rasters of whole subtrees: nodes drawn cached as a bitmap and nodes with
// filters. A node's raster is kept while nothing inside it changes; moving the
// node, or changing its alpha, colour or blend, reuses it. So do turning it,
// and a scale change of up to kScaleSlack, while its transform keeps changing
// (a growing puff): the compositor makes up the rest bilinearly. Once the
// transform holds still, the raster is drawn again in that exact frame.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "runtime/display/display_object.h"
#include "runtime/render/raster.h"

namespace rt {

// What a subtree raster depends on, its scale aside.
struct GroupKey {
    std::uint64_t contentStamp = 0;  // the node's own art and its children's revisions
    std::vector<Filter> filters;
    std::optional<Rect> scrollRect;

    static GroupKey of(const DisplayObject& node);
    friend bool operator==(const GroupKey&, const GroupKey&) = default;
};

class GroupCache {
public:
    static constexpr std::uint64_t kKeepFrames = 48;
    // How far (as a factor, on each axis) a kept raster's scale may be from the wanted one.
    static constexpr double kScaleSlack = 1.125;

    // The kept raster of node for drawing it in `frame` (the linear part of
    // its device transform), or null when it has to be drawn anew. Call once
    // per node and frame: it follows how the node's frame changes.
    const Raster* find(const DisplayObject& node, const GroupKey& key, const Matrix& frame);
    // Keeps a raster for node (nodes not held by a shared pointer are not kept).
    const Raster* store(const DisplayObject& node, GroupKey key, Raster raster);
    // Ends a frame: drops entries whose node is gone, or that went
    // unused for more than `keepFrames` frames.
    void endFrame(std::uint64_t keepFrames = kKeepFrames);
    // Off: a kept raster is drawn only in its exact frame, never scaled or
    // turned to stand in for another while the node moves.
    void setSlack(bool on) { slack_ = on; }

    // The nodes whose kept raster was drawn off its scale since the last
    // call: once they hold still they are drawn anew, sharp.
    std::vector<const DisplayObject*> takeApproximate() { return std::exchange(approximate_, {}); }

    // How many subtree rasters were drawn (tests, the benchmark).
    std::uint64_t redraws() const { return redraws_; }

private:
    struct Entry {
        std::weak_ptr<const DisplayObject> node;
        GroupKey key;
        Raster raster;
        Matrix lastWanted;  // the frame asked for at the last find
        std::uint64_t lastUsed = 0;
    };
    std::map<const DisplayObject*, Entry> entries_;
    std::vector<const DisplayObject*> approximate_;
    bool slack_ = true;
    Raster scratch_;  // the raster of a node that cannot be kept, until the next store
    std::uint64_t frame_ = 0;
    std::uint64_t redraws_ = 0;
};

}  // namespace rt
