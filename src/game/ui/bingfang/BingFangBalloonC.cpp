/*
 * Fills in the shared slot stand for balloons: p2, for instance, hands out the class prefix
 * followed by 2.
 */
#include "game/ui/bingfang/BingFangBalloonC.h"

#include "game/vo/Constant.h"

namespace hospital::ui::bingfang {

BingFangBalloonC::BingFangBalloonC()
    : SlotStand({"p1", "p2", "p3"}, "ui.bingfang.BingFangBalloon", {-59, 136, 140, 150},
                vo::Constant::TYPE_BING_FANG_BALLOON) {}

}  // namespace hospital::ui::bingfang
