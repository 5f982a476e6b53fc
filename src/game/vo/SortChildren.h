#pragma once
// The depth order of a container's children: fixed pieces (classes that
// derive from StaticObj) behind movable ones, and within each group the
// higher bottom edge behind. Items are measured by their valid rectangle,
// anything else by its drawn bounds, in the container's coordinates.
#include <optional>

#include "runtime/base/geom.h"

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace rt

namespace hospital::vo {

// The marker of a fixed piece (desks, counters, cabinets, beds, machines):
// such a child always stands behind movable children. Only the base is
// tested, never the field's value.
class StaticObj {
public:
    virtual ~StaticObj() = default;
    bool isStaticObj = true;
};

class SortChildren {
public:
    // Re-orders the container's children. `newChild` (a child of the
    // container) is sorted where `moveBy` will bring it, the displacement of
    // its pending motion. Nothing happens for a container of one child or a
    // newChild that is not its child. With `debug` each child is traced.
    static void sort(rt::DisplayObjectContainer& container, const rt::DisplayObject& newChild,
                     std::optional<rt::Point> moveBy = std::nullopt, bool debug = false);

    // The bottom edge that the sort uses for a child, unrounded.
    static double bottomOf(const rt::DisplayObject& child, const rt::DisplayObjectContainer& container);
};

}  // namespace hospital::vo
