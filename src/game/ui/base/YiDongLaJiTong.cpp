/*
 * A bin that can itself be dragged and swallows what is let go near its mouth. Acceptance filters
 * by kind, by destroyable and by distance; the swallowing is left to RubbishBin.
 */
#include "game/ui/base/YiDongLaJiTong.h"

#include <cmath>

#include "game/Log.h"
#include "game/ui/base/RubbishBin.h"
#include "game/vo/Constant.h"

namespace hospital::ui::base {

using vo::Constant;

YiDongLaJiTong::YiDongLaJiTong() {
    type = Constant::TYPE_YI_DONG_LA_JI_TONG;
    destroyable = false;
    bottomOffset = 85;
    for (std::int32_t kind : {Constant::TYPE_PERSON, Constant::TYPE_DAN_JIA, Constant::TYPE_LUN_YI, Constant::TYPE_COIN})
        disacceptableList.push_back(kind);
    setMouseChildren(false);  // nothing being swallowed can be picked up
}

bool YiDongLaJiTong::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    // The bin is not destroyable itself, so this also keeps one such bin out of another.
    if (!obj || !obj->destroyable) return false;
    if (RubbishBin::staysInside(*obj)) {
        log(this, "would stay in the bin", obj->name());
        return false;
    }
    rt::Rect r = obj->getValidRect(*this);
    // Straight-line distance from the rectangle's centre to the mouth: 30 across and 40 down is
    // 50, taken only if REACH is greater.
    return std::hypot(r.x + r.width / 2 - MOUTH.x, r.y + r.height / 2 - MOUTH.y) < REACH;
}

void YiDongLaJiTong::handleDrop(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (obj) RubbishBin::swallow(*obj, *this, {.endPoint = MOUTH});
}

}  // namespace hospital::ui::base
