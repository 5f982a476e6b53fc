#pragma once
// What changed on the stage since the frame drawn last. The tracker keeps,
// per node, where its drawing went last time (its own content's stage
// rectangle and its subtree's) and what it was drawn with; a new frame
// compares the tree with that record and damages the old and new rectangles
// of what changed: a moved, shown, hidden, re-tinted or re-framed node, new
// content, a child added, removed or reordered. Subtrees whose revision and
// placement are unchanged are not walked.
//
// Every effect the renderer draws is local to a pixel except blurs, so a
// change inside a group, an erase layer or a masked node damages only the
// changed drawing's own rectangle; a blurred or cached subtree damages its
// whole raster, widened by the blur's spread, and a mask damages where its
// shape was and is.
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "runtime/display/display_object.h"
#include "runtime/render/damage.h"

namespace rt {

class DamageTracker {
public:
    // Compares the tree under root (drawn through `deviceFromParent`, its
    // parent's transform to the device) with the frame recorded last, onto a
    // width x height surface, and records this frame instead.
    Damage update(const DisplayObject& root, const Matrix& deviceFromParent, int width, int height);
    // Forgets every record: the next update damages everything drawn.
    void reset();

    // The stage rectangle node's subtree was drawn into at the last update
    // (empty when it drew nothing or is not recorded).
    Rect lastBounds(const DisplayObject& node) const;
    std::size_t recordCount() const { return records_.size(); }

private:
    // How a node is drawn, as its parent hands it down.
    struct Placement {
        Matrix matrix;         // local coordinates to the device
        ColorTransform color;  // everything's above and its own, alpha included
        Rect clip;             // the device area it may draw into (scroll rectangles, the surface)
        bool inGroup = false;  // inside a group of its own, where erasing works
        bool asMask = false;   // drawn as another node's mask
        friend bool operator==(const Placement&, const Placement&) = default;
    };
    struct Record {
        std::uint64_t subtreeRevision = 0;
        std::uint64_t seen = 0;  // the update that visited it last
        const DisplayObject* parent = nullptr;  // what it was visited under (for a mask: the node it masks)
        Placement placement;
        bool drawn = false;
        // What the whole subtree is drawn with.
        BlendMode blend = BlendMode::Normal;
        bool cached = false;
        std::vector<Filter> filters;
        const DisplayObject* mask = nullptr;
        std::optional<Rect> scroll;
        // The node's own content.
        const Art* art = nullptr;
        std::uint64_t artVersion = 0;
        std::uint64_t renderRevision = 0;
        Rect own, subtree;
        std::vector<const DisplayObject*> children;
    };

    Rect visit(const DisplayObject& node, const DisplayObject* under, const Placement& parent, bool quiet);
    Rect visitChildren(const DisplayObject& node, Record& rec, const Placement& inner, bool quiet);
    void visitMasks();
    // Drops the records of node and its subtree as last seen under `under`
    // (not those visited since, or elsewhere).
    void forget(const DisplayObject* node, const DisplayObject* under);

    std::unordered_map<const DisplayObject*, Record> records_;
    // Masks in use, and the node each one masks.
    std::vector<std::pair<std::weak_ptr<const DisplayObject>, const DisplayObject*>> masks_;
    Damage damage_;
    Rect surface_;
    std::uint64_t update_ = 0;
};

}  // namespace rt
