#pragma once
// The open holders and decor pieces of floor 2: each a thin class carrying
// its row of numbers for the holder idiom (ui/base/Holder.h).
#include "game/ui/base/Holder.h"
#include "game/vo/SortChildren.h"

namespace hospital::ui::f2 {

// The desk of floor 2: an item stays where it was let go.
class Desk : public base::Holder {
public:
    static constexpr const char* CLASS_NAME = "ui.f2.Desk";
    Desk();
};

}  // namespace hospital::ui::f2
