/*
 * Turns each child into an entry of rounded bottom edge and fixed flag, sorts the entries and
 * writes their order back through setChildIndex. The new child is left out of the first pass and
 * appended last, with its edge shifted by the pending motion. Both take their edge from rectOf, as
 * bottomOf does.
 */
#include "game/vo/SortChildren.h"

#include <cmath>
#include <vector>

#include "game/Log.h"
#include "game/ui/base/InteractiveObj.h"
#include "runtime/display/container.h"

namespace hospital::vo {
namespace {

struct Entry {
    rt::DisplayObject* child;
    long key;
    bool fixed;
};

// Whether a must stand behind b.
bool behind(const Entry& a, const Entry& b) {
    // The flag outranks the edge: a fixed piece with key 500 still goes behind a movable one with
    // key 100.
    if (a.fixed != b.fixed) return a.fixed;
    return a.key < b.key;
}

// Halves go up for negative values too: -2.5 gives -2, where std::round would give -3.
long roundHalfUp(double v) { return static_cast<long>(std::floor(v + 0.5)); }

rt::Rect rectOf(const rt::DisplayObject& child, const rt::DisplayObjectContainer& container) {
    if (auto* item = dynamic_cast<const ui::base::InteractiveObj*>(&child)) return item->getValidRect(container);
    return child.getBounds(&container);
}

}  // namespace

double SortChildren::bottomOf(const rt::DisplayObject& child, const rt::DisplayObjectContainer& container) {
    return rectOf(child, container).bottom();
}

void SortChildren::sort(rt::DisplayObjectContainer& container, const rt::DisplayObject& newChild,
                        std::optional<rt::Point> moveBy, bool debug) {
    if (container.numChildren() <= 1 || newChild.parent() != &container) return;
    std::vector<Entry> entries;
    entries.reserve(container.numChildren());
    for (const rt::NodePtr& child : container.children()) {
        if (child.get() == &newChild) continue;
        entries.push_back({child.get(), roundHalfUp(bottomOf(*child, container)),
                           dynamic_cast<const StaticObj*>(child.get()) != nullptr});
    }
    rt::Rect r = rectOf(newChild, container);
    double bottom = r.bottom() + (moveBy ? moveBy->y : 0);
    entries.push_back({const_cast<rt::DisplayObject*>(&newChild), roundHalfUp(bottom),
                       dynamic_cast<const StaticObj*>(&newChild) != nullptr});

    // An exchange sort: equal entries are never swapped, which fixes the order of equal keys.
    for (std::size_t i = 0; i + 1 < entries.size(); ++i)
        for (std::size_t j = i + 1; j < entries.size(); ++j)
            if (behind(entries[j], entries[i])) std::swap(entries[i], entries[j]);

    // The new order is written only now, because the child list must not change while the loop
    // above walks it.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (debug) log(SortChildren{}, "sort", entries[i].child->name());
        container.setChildIndex(entries[i].child, static_cast<int>(i));
    }
}

}  // namespace hospital::vo
