#pragma once
// One pending motion of a draggable item: the property it drives ("x", "y"
// or "rotation"), its target, and for "y" how far the target lay from the
// item when the motion was queued (a long fall may break the item).
#include <string>

namespace hospital::vo {

struct PropVo {
    static constexpr const char* X = "x";
    static constexpr const char* Y = "y";
    static constexpr const char* ROTATION = "rotation";

    std::string name;
    double value = 0;
    double distance = 0;
};

}  // namespace hospital::vo
