/*
 * Compares a display tree with the records of the previous pass and collects the rectangles that
 * need redrawing. update stamps the pass with a new number, then visit and visitChildren recurse
 * from the root, each visited node returning its subtree's rectangle to its parent. A `quiet` flag
 * tells the levels below that an ancestor already damages its whole old and new area, so they only
 * refresh their records. visit also gathers masks into masks_, which visitMasks walks afterwards,
 * since it needs the masked nodes' fresh records. The `seen` stamp keeps forget from dropping a
 * record this pass has already refreshed.
 */
#include "runtime/render/damage_tracker.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/bitmap.h"
#include "runtime/display/container.h"
#include "runtime/render/color_transform.h"
#include "runtime/render/drawn_bounds.h"

namespace rt {
namespace {

// The indices (into `sequence`) of a longest increasing run, not necessarily contiguous.
std::vector<bool> longestIncreasing(const std::vector<std::size_t>& sequence) {
    // For {0, 3, 1, 2}, 3 first extends the run of 0, then 1 takes its place in tails and 2
    // extends that, so walking `before` back from the last tail marks 0, 1 and 2 and leaves 3 out.
    std::vector<std::size_t> tails;  // tails[k]: index ending the best run of length k + 1
    std::vector<std::size_t> before(sequence.size(), SIZE_MAX);
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        auto at = std::lower_bound(tails.begin(), tails.end(), sequence[i],
                                   [&](std::size_t t, std::size_t v) { return sequence[t] < v; });
        if (at != tails.begin()) before[i] = *(at - 1);
        if (at == tails.end())
            tails.push_back(i);
        else
            *at = i;
    }
    std::vector<bool> in(sequence.size(), false);
    for (std::size_t i = tails.empty() ? SIZE_MAX : tails.back(); i != SIZE_MAX; i = before[i]) in[i] = true;
    return in;
}

}  // namespace

Damage DamageTracker::update(const DisplayObject& root, const Matrix& deviceFromParent, int width, int height) {
    ++update_;
    damage_ = Damage(width, height);
    surface_ = {0, 0, double(width), double(height)};
    visit(root, nullptr, {deviceFromParent, {}, surface_, false, false}, false);
    visitMasks();
    return std::move(damage_);
}

void DamageTracker::reset() {
    records_.clear();
    masks_.clear();
}

Rect DamageTracker::lastBounds(const DisplayObject& node) const {
    auto it = records_.find(&node);
    return it == records_.end() ? Rect{} : it->second.subtree;
}

Rect DamageTracker::visit(const DisplayObject& node, const DisplayObject* under, const Placement& parent, bool quiet) {
    Placement p{parent.matrix * node.matrix(), parent.color.concat(ownColor(node)), parent.clip, parent.inGroup,
                parent.asMask};
    if (p.asMask) p.color = {};  // a mask's own alpha and colour do not count
    const bool drawn = p.asMask || (node.visible() && !transparent(p.color));

    auto [it, isNew] = records_.try_emplace(&node);
    Record& rec = it->second;
    // Stamped before the recursion: forget passes over records seen in this update, so nothing
    // below can erase the one `rec` refers to, and inserting into an unordered_map does not move
    // its elements.
    rec.seen = update_;
    const bool moved = rec.parent != under;
    rec.parent = under;
    // The stored rectangle is returned even when nothing is walked, because the parent unites it
    // into its own and may still have to damage it for a reordering.
    if (!isNew && !moved && rec.subtreeRevision == node.subtreeRevision() && rec.placement == p) return rec.subtree;

    const bool cached = node.cacheAsBitmap() || !node.filters().empty();
    // A change that redraws the whole subtree.
    const bool wide = isNew || moved || !(rec.placement == p) || rec.drawn != drawn || rec.blend != node.blendMode() ||
                      rec.cached != cached || rec.filters != node.filters() || rec.mask != node.mask().get() ||
                      rec.scroll != node.scrollRect();
    const Rect oldSubtree = rec.subtree;
    Rect own, subtree;
    if (drawn) {
        Placement inner = p;
        inner.asMask = false;
        if (const auto& scroll = node.scrollRect()) inner.clip = intersect(p.clip, p.matrix.mapRect(*scroll));
        const DisplayObjectContainer* c = node.asContainer();
        if (node.blendMode() != BlendMode::Normal && c && c->numChildren() > 0) inner.inGroup = true;
        if (cached) {
            // One raster for the whole subtree.
            // Its raster covers whole pixels of its own frame, which may be turned.
            own = subtree = intersect(padded(drawnBounds(node, p.matrix), kBleed + 1.5), p.clip);
            // Nodes inside the raster are no longer tracked one by one; with the list emptied,
            // they count as newly come once the node stops being cached.
            for (const DisplayObject* child : rec.children) forget(child, &node);
            rec.children.clear();
            if (!wide && !quiet) {
                damage_.add(oldSubtree);
                damage_.add(subtree);
            }
        } else {
            const Art* art = node.content().get();
            if (art) own = intersect(padded(p.matrix.mapRect(art->bounds(true)), kBleed), inner.clip);
            // Bitmaps' pixels change without a new version: they invalidate their node.
            const bool isBitmap = dynamic_cast<const Bitmap*>(&node) != nullptr;
            const bool contentChanged = rec.art != art || (art && rec.artVersion != art->version()) ||
                                        (isBitmap && rec.renderRevision != node.renderRevision());
            if (!wide && !quiet && contentChanged) {
                damage_.add(rec.own);
                damage_.add(own);
            }
            rec.art = art;
            rec.artVersion = art ? art->version() : 0;
            subtree = own.united(visitChildren(node, rec, inner, quiet || wide));
        }
        if (const NodePtr& mask = node.mask()) {
            // The pair is stored once and stays through updates that skip this node; visitMasks
            // removes it when it no longer holds.
            const bool known = std::any_of(masks_.begin(), masks_.end(), [&](const auto& m) {
                return m.first.lock() == mask && m.second == &node;
            });
            if (!known) masks_.emplace_back(mask, &node);
        }
    }
    if (wide && !quiet) {
        damage_.add(oldSubtree);
        damage_.add(subtree);
    }
    rec.subtreeRevision = node.subtreeRevision();
    rec.renderRevision = node.renderRevision();
    rec.placement = p;
    rec.drawn = drawn;
    rec.blend = node.blendMode();
    rec.cached = cached;
    rec.filters = node.filters();
    rec.mask = node.mask().get();
    rec.scroll = node.scrollRect();
    rec.own = own;
    rec.subtree = subtree;
    return subtree;
}

// The children in drawing order, after settling what left, came or moved.
Rect DamageTracker::visitChildren(const DisplayObject& node, Record& rec, const Placement& inner, bool quiet) {
    const DisplayObjectContainer* c = node.asContainer();
    static const std::vector<NodePtr> none;
    const std::vector<NodePtr>& now = c ? c->children() : none;
    std::vector<bool> damageAfter;  // per child now: came or moved, so its new place is damaged
    std::vector<bool> came;         // per child now: from elsewhere, so its old place lies outside this subtree
    const bool same = now.size() == rec.children.size() &&
                      std::equal(now.begin(), now.end(), rec.children.begin(),
                                 [](const NodePtr& n, const DisplayObject* o) { return n.get() == o; });
    if (!same) {
        std::vector<std::pair<const DisplayObject*, std::size_t>> before;  // (child, old index), by child
        before.reserve(rec.children.size());
        for (std::size_t i = 0; i < rec.children.size(); ++i) before.emplace_back(rec.children[i], i);
        std::sort(before.begin(), before.end());
        auto oldIndex = [&](const DisplayObject* n) {
            auto at = std::lower_bound(before.begin(), before.end(), std::make_pair(n, std::size_t{0}));
            return at != before.end() && at->first == n ? at->second : SIZE_MAX;
        };
        std::vector<const DisplayObject*> nowSorted;
        nowSorted.reserve(now.size());
        for (const NodePtr& n : now) nowSorted.push_back(n.get());
        std::sort(nowSorted.begin(), nowSorted.end());
        // Gone: where they were is damaged.
        for (const auto& [child, index] : before) {
            // The old pointers are only compared and used as keys, as a removed child may already
            // have been destroyed.
            if (std::binary_search(nowSorted.begin(), nowSorted.end(), child)) continue;
            auto r = records_.find(child);
            // Not if it was drawn elsewhere since, which damaged where it was.
            if (r == records_.end() || r->second.parent != &node || r->second.seen == update_) continue;
            if (!quiet) damage_.add(r->second.subtree);
            forget(child, &node);
        }
        // Came, or moved among those that stayed (all but a longest run kept in order).
        std::vector<std::size_t> order, positions;
        damageAfter.assign(now.size(), false);
        came.assign(now.size(), false);
        for (std::size_t i = 0; i < now.size(); ++i) {
            const std::size_t o = oldIndex(now[i].get());
            if (o == SIZE_MAX) {
                damageAfter[i] = came[i] = true;
            } else {
                order.push_back(o);
                positions.push_back(i);
            }
        }
        // Old indices in the new order: A B C D turned into A D B C gives {0, 3, 1, 2}, so A, B
        // and C are kept and only D is damaged. The kept ones still overlap each other in the same
        // order, and what changed between them and D lies within D's old and new rectangles.
        const std::vector<bool> kept = longestIncreasing(order);
        for (std::size_t k = 0; k < order.size(); ++k) {
            if (kept[k]) continue;
            damageAfter[positions[k]] = true;
            // Read before the child is visited, so this is still where it was drawn last; its new
            // place follows once visit returns.
            if (!quiet) damage_.add(records_[now[positions[k]].get()].subtree);
        }
        rec.children.clear();
        for (const NodePtr& n : now) rec.children.push_back(n.get());
    }
    Rect all;
    for (std::size_t i = 0; i < now.size(); ++i) {
        const DisplayObject& child = *now[i];
        if (child.isMask()) {
            // Drawn only as the mask of the node it serves (see visitMasks).
            auto r = records_.find(&child);
            // A child drawn here as an ordinary one that has since become a mask still has its
            // record under this node, so its old area is damaged and the record dropped;
            // visitMasks records it afresh if it is in use.
            if (r != records_.end() && r->second.parent == &node && r->second.seen != update_) {
                if (!quiet) damage_.add(r->second.subtree);
                forget(&child, &node);
            }
            continue;
        }
        const bool arrived = !came.empty() && came[i];
        // An arrival is visited with damage on even below a quiet parent: if it came from another
        // container, its old rectangle may lie outside what this parent damages, and the container
        // it left skips it once its record names this node.
        const Rect drawn = visit(child, &node, inner, quiet && !arrived);
        // visit damages nothing for a child that only changed its order, so its new place is added
        // here.
        if (!quiet && !damageAfter.empty() && damageAfter[i]) damage_.add(drawn);
        all = all.united(drawn);
    }
    return all;
}

// Masks are drawn with their own place in the tree, wherever that is.
void DamageTracker::visitMasks() {
    // Walked by index with the size read anew, because visiting a mask that holds masked nodes can
    // append to masks_ and reallocate it.
    for (std::size_t i = 0; i < masks_.size();) {
        std::shared_ptr<const DisplayObject> mask = masks_[i].first.lock();
        auto masked = records_.find(masks_[i].second);
        if (!mask || !mask->isMask() || masked == records_.end() || masked->second.mask != mask.get()) {
            if (mask) forget(mask.get(), masks_[i].second);
            masks_.erase(masks_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (masked->second.drawn) {
            const Matrix parent = mask->parent() ? mask->parent()->concatenatedMatrix() : Matrix{};
            // The mask starts with the bare surface as its clip, so scroll rectangles of its
            // ancestors do not cut it, and it is recorded under the node it masks.
            visit(*mask, masks_[i].second, {parent, {}, surface_, false, true}, false);
        }
        ++i;
    }
}

void DamageTracker::forget(const DisplayObject* node, const DisplayObject* under) {
    auto it = records_.find(node);
    if (it == records_.end() || it->second.parent != under || it->second.seen == update_) return;
    // Moved out first, as erasing the record would destroy the list the loop needs.
    std::vector<const DisplayObject*> children = std::move(it->second.children);
    records_.erase(it);
    for (const DisplayObject* child : children) forget(child, node);
}

}  // namespace rt
