/*
 * Sets up floor 4's desk, cabinet and wall rack; only the rack has drop logic of its own. WallC
 * splits items by kind: those listed in hooks() are judged by their distance to a hook, the others
 * go through Holder's box test and shelf level. canAcceptItem() and handleDrop() both ask
 * hookFor(), so the test and the placement follow the same choice.
 */
#include "game/ui/f4/Holders.h"

#include <cmath>

#include "game/ui/base/InteractiveObj.h"
#include "game/vo/Constant.h"

namespace hospital::ui::f4 {

using base::InteractiveObj;
using base::largeKinds;
namespace box = base::box;
namespace rest = base::rest;

Desk::Desk()
    : Holder({.refused = {vo::Constant::TYPE_PERSON, vo::Constant::TYPE_DAN_JIA, vo::Constant::TYPE_LUN_YI},
              .box = box::sidesBetween(-232, 232, 10, 95),
              .sort = Sort::WithoutOffset,
              .props = {"flowers"}}) {}

XiaoGui::XiaoGui() : LittleCabinet(113, {"huaPen"}) {}

// The list is static, so the pointers into it that hookFor() returns stay valid after the call.
const std::vector<WallC::Hook>& WallC::hooks() {
    static const std::vector<Hook> list = {
        {vo::Constant::TYPE_GUAI_ZHANG, {{206, 0}}},
        {vo::Constant::TYPE_GUAI_GUN, {{-10, 47}, {82, 47}}},
        {vo::Constant::TYPE_BENG_DAI_WA, {{-238, 73}, {-134, 73}}},
    };
    return list;
}

WallC::WallC()
    : Holder({.refused = {vo::Constant::TYPE_PERSON},
              .box =
                  [](const rt::Rect& r) {
                      // An item must fit whole within one of two spans, -300 to -85 or -75 to 135:
                      // one reaching from -100 to -60 lies across the gap and fails both.
                      return r.bottom() < -80 &&
                             ((r.left() > -300 && r.right() < -85) || (r.left() > -75 && r.right() < 135));
                  },
              .into = Into::DrawnContainer,
              .rest = rest::vertical(rest::level(-92)),
              .sort = Sort::None,
              .measureInContainer = true}) {}

// Two results work together: `hangs` says whether the kind is listed, the pointer whether a hook
// is in reach. Hooks are tried in list order, not by nearness: with places at x -10 and 82, an
// item at x 80 on their level goes to -10, since 90 is within REACH.
const rt::Point* WallC::hookFor(const InteractiveObj& item, bool& hangs) {
    hangs = false;
    for (const Hook& hook : hooks()) {
        if (hook.kind != item.type) continue;
        hangs = true;
        rt::Point p = receiver().globalToLocal(stagePositionOf(item));
        for (const rt::Point& at : hook.at)
            if (std::hypot(p.x - at.x, p.y - at.y) < REACH) return &at;
        return nullptr;
    }
    return nullptr;
}

bool WallC::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    bool hangs = false;
    const rt::Point* hook = hookFor(*obj, hangs);
    // A listed kind out of reach is refused here and does not get a second chance on the shelves.
    if (hangs) return hook != nullptr;
    return Holder::canAcceptItem(item);
}

void WallC::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = rt::nodeAs<InteractiveObj>(item.view);
    if (!obj) return;
    bool hangs = false;
    const rt::Point* hook = hookFor(*obj, hangs);
    if (!hangs) return Holder::handleDrop(item);
    if (!hook) return;
    // The item enters the container first, because hook positions are given in the container's
    // coordinates.
    moveInto(*obj, receiver());
    obj->setPosition(hook->x, hook->y);
}

}  // namespace hospital::ui::f4
