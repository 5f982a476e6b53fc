#pragma once
// The chairs and the sofa of floor 3's hall, each a thin class carrying its
// numbers; the scale is WeightScale.
#include "game/ui/base/SeatRow.h"
#include "game/vo/SortChildren.h"
#include "runtime/display/event.h"

namespace hospital::ui::f3 {

class ThreeChairs : public base::SeatRow {
public:
    static constexpr const char* CLASS_NAME = "ui.f3.ThreeChairs";
    ThreeChairs();
    // A press on a drip stand beside the chairs would start its drip (frame 1 to 2); nothing registers it.
    void onDiaoShuiDown(rt::Event& event);
};

class TwoSofas : public base::SeatRow, public vo::StaticObj {
public:
    static constexpr const char* CLASS_NAME = "ui.f3.TwoSofas";
    TwoSofas();
};

}  // namespace hospital::ui::f3
