/*
 * Tests a character by its origin and an item by its rectangle, then empties the seat before
 * seating the newcomer. The constructor makes the seat layer, so later calls use it without a null
 * check.
 */
#include "game/ui/base/SingleSeat.h"

#include "game/ui/base/InteractiveObj.h"
#include "game/vo/Constant.h"

namespace hospital::ui::base {

// Points on an edge are outside: in a box from 0 to 10, x = 10 fails. A box without width or
// height holds no point.
bool strictlyIn(rt::Point p, const rt::Rect& box) {
    return box.left() < p.x && p.x < box.right() && box.top() < p.y && p.y < box.bottom();
}

SingleSeat::SingleSeat(Row row) : row_(std::move(row)) {
    if (row_.personsOnly) acceptableList.push_back(vo::Constant::TYPE_PERSON);
    seat_ = addLayer(row_.layerName, 0, 0, row_.searched);
}

bool SingleSeat::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    if (isPerson(obj)) return strictlyIn(originIn(*obj, *this), row_.personBox);
    return row_.itemTest && row_.itemTest(obj->getValidRect(*this));
}

void SingleSeat::handleDrop(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return;
    if (seat_->numChildren() > 0) {
        // The old occupant is measured while it still sits in the seat layer; one that is no
        // InteractiveObj gets the offset (0, 0).
        auto* old = dynamic_cast<InteractiveObj*>(seat_->getChildAt(0).get());
        rt::Point offset = old && row_.eviction ? row_.eviction(old->getValidRect(*seat_)) : rt::Point{0, 0};
        evict(*seat_, offset);
    }
    take(item.view, *seat_);
    if (isPerson(obj)) {
        obj->moveTo(row_.personSeat.x, row_.personSeat.y);
        return;
    }
    if (row_.itemRest) {
        rt::Point d = row_.itemRest(obj->getValidRect(*this));
        obj->moveBy(d.x, d.y);
    }
}

}  // namespace hospital::ui::base
