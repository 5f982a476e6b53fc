#pragma once
// The ward's balloon stand: slots p1 to p3 hand out
// "ui.bingfang.BingFangBalloon1" to "...3"; a balloon whose slot is empty,
// let go over (-59, 136, 140, 150), comes back.
#include "game/ui/base/SlotStand.h"

namespace hospital::ui::bingfang {

class BingFangBalloonC : public base::SlotStand {
public:
    static constexpr const char* CLASS_NAME = "ui.bingfang.BingFangBalloonC";
    BingFangBalloonC();

protected:
    bool needsEmptySlot() const override { return true; }
};

}  // namespace hospital::ui::bingfang
