#pragma once
// The chairs and the sofa of floor 4's hall, each a thin class carrying its numbers.
#include "game/ui/base/SeatRow.h"
#include "game/vo/SortChildren.h"

namespace hospital::ui::f4 {

class ThreeChairs : public base::SeatRow {
public:
    static constexpr const char* CLASS_NAME = "ui.f4.ThreeChairs";
    ThreeChairs();
};

class TwoSofas : public base::SeatRow, public vo::StaticObj {
public:
    static constexpr const char* CLASS_NAME = "ui.f4.TwoSofas";
    TwoSofas();
};

}  // namespace hospital::ui::f4
