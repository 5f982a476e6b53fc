#pragma once
// The open holders and decor pieces of floor 4: each a thin class carrying
// its row of numbers for the holder idiom (ui/base/Holder.h).
#include "game/ui/base/Holder.h"
#include "game/vo/SortChildren.h"

namespace hospital::ui::f4 {

// The desk of floor 4 (it takes the mobile bin): an item stays where it was let go.
class Desk : public base::Holder {
public:
    static constexpr const char* CLASS_NAME = "ui.f4.Desk";
    Desk();
};

}  // namespace hospital::ui::f4
