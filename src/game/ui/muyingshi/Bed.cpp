/*
 * Decides whether a dragged person or baby is close enough to the bed, then lays it in place. Both
 * steps tell the two apart with isBaby, because each has its own drop window and resting position.
 */
#include "game/ui/muyingshi/Bed.h"

#include "game/ui/base/InteractiveObj.h"
#include "game/vo/Constant.h"

namespace hospital::ui::muyingshi {

using vo::Constant;

void Machine1::show(bool on) {
    base::Machine::show(on);
    if (auto screen = getChildByNameAs<rt::MovieClip>("yiqi")) screen->gotoAndStop(on ? 2 : 1);
}

Bed::Bed() {
    acceptableList.push_back(Constant::TYPE_PERSON);
    acceptableList.push_back(Constant::TYPE_BABY);
}

bool Bed::canAcceptItem(const vo::TouchedPointItem& item) {
    if (!item.view) return false;
    rt::Point o = originIn(*item.view, *this);
    // Bounds are exclusive: a baby at (0, -250) is accepted, one at y -100 is not.
    if (isBaby(item.view.get())) return -168 < o.x && o.x < 132 && -400 < o.y && o.y < -100;
    return -140 < o.x && o.x < 160 && -250 < o.y && o.y < 117;
}

void Bed::handleDrop(const vo::TouchedPointItem& item) {
    base::InteractiveObj* who = layIn(item, true);
    if (!who) return;
    if (!isBaby(who)) {
        who->setPosition(LIE.x, LIE.y);
        return;
    }
    who->setX(BABY_X);
    // Aligns the lower edge whatever the baby's height: an edge 30 below BABY_BOTTOM moves it up
    // by 30.
    who->moveBy(0, BABY_BOTTOM - who->getValidRect(*this).bottom());
}

}  // namespace hospital::ui::muyingshi
