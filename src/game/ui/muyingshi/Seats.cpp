/*
 * Decides for the stool and the baby beds whether a dropped item is near enough and where it comes
 * to rest. Both move the item into their own layer with take and stop if that yields nothing. The
 * stool first empties its layer, so it holds one sitter, while the beds add to theirs and sort it
 * by depth.
 */
#include "game/ui/muyingshi/Seats.h"

#include "game/ui/base/Holder.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/vo/Constant.h"
#include "game/vo/SortChildren.h"

namespace hospital::ui::muyingshi {

using base::InteractiveObj;
using vo::Constant;

XiaoDengZi::XiaoDengZi() { container_ = addLayer("container", 0, 0, false); }

bool XiaoDengZi::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    rt::Rect r = obj->getValidRect(*this);
    double cx = base::box::centre(r), cy = r.top() + r.height / 2;
    return -150 < cx && cx < 150 && r.bottom() > -98 && -200 < cy && cy < 200;
}

void XiaoDengZi::handleDrop(const vo::TouchedPointItem& item) {
    evict(*container_, {0, 0});
    InteractiveObj* obj = take(item.view, *container_);
    if (!obj) return;
    if (isBaby(obj)) {
        obj->moveTo(-5, -119);
    } else if (isPerson(obj)) {
        obj->moveTo(1, -5);
    } else {
        // Anything else is placed by the centre of its valid rectangle: a centre at (12, -40)
        // gives a move of (-12, -15).
        rt::Rect r = obj->getValidRect(*this);
        obj->moveBy(-base::box::centre(r), -55 - (r.top() + r.height / 2));
    }
}

BabyBed::BabyBed(bool settles) : settles_(settles) { acceptableList.push_back(Constant::TYPE_BABY); }

void BabyBed::onConstructed() {
    OccupantHolder::onConstructed();
    container_ = addLayer("container", 0, 0, false, 1);
}

bool BabyBed::canAcceptItem(const vo::TouchedPointItem& item) {
    if (!item.view) return false;
    rt::Point o = originIn(*item.view, *this);
    return -90 < o.x && o.x < 90 && -315 < o.y && o.y < -122;
}

void BabyBed::handleDrop(const vo::TouchedPointItem& item) {
    InteractiveObj* baby = take(item.view, *container_);
    if (!baby) return;
    double dy = 0;
    // In the cot, a bottom at -50 gives dy 37. The same dy goes to sort, and it stays 0 in the
    // pram, where nothing moves.
    if (settles_) dy = LittleBabyCar::MATTRESS - baby->getValidRect(*this).bottom();
    if (settles_) baby->moveBy(0, dy);
    vo::SortChildren::sort(*container_, *baby, rt::Point{0, dy});
}

}  // namespace hospital::ui::muyingshi
