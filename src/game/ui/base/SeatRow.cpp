/*
 * Tests a dropped thing and settles it on one seat. Both steps measure in the row's own
 * coordinates. The seat x values and the seat layers run in parallel, so one index serves both.
 */
#include "game/ui/base/SeatRow.h"

#include <cmath>

#include "game/Log.h"
#include "game/ui/base/Holder.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/vo/Constant.h"

namespace hospital::ui::base {

using vo::Constant;

SeatRow::SeatRow(Row row) : row_(std::move(row)) {
    disacceptableList.push_back(Constant::TYPE_LUN_YI);
    disacceptableList.push_back(Constant::TYPE_DAN_JIA);
    for (std::size_t i = 0; i < row_.seats.size(); ++i)
        seats_.push_back(addLayer("seat" + std::to_string(i + 1), row_.seats[i], row_.seatY, true));
}

bool SeatRow::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    if (isPerson(obj)) {
        rt::Point o = originIn(*obj, *this);
        return row_.personLeft < o.x && o.x < row_.personRight && (!row_.personTop || *row_.personTop < o.y) &&
               o.y < row_.personBottom;
    }
    rt::Rect r = obj->getValidRect(*this);
    // Vertically the bottom edge alone is tested, so a tall item may reach above ITEM_TOP.
    return r.left() > ITEM_LEFT && r.right() < row_.itemRight && ITEM_TOP < r.bottom() && r.bottom() < ITEM_BOTTOM;
}

void SeatRow::handleDrop(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj || seats_.empty()) return;
    double centre = box::centre(obj->getValidRect(*this));
    std::size_t best = 0;
    // With seats at -100, 0 and 100 and a centre of 50, the distances are 150, 50 and 50; the
    // strict comparison keeps the middle seat.
    for (std::size_t i = 1; i < seats_.size(); ++i)
        if (std::abs(row_.seats[i] - centre) < std::abs(row_.seats[best] - centre)) best = i;
    rt::Sprite& seat = *seats_[best];
    // The occupant leaves before the newcomer enters, so the eviction cannot catch the newcomer.
    evict(seat, EVICTION);
    take(item.view, seat);
    log(this, "seat", best + 1, obj->name());
    if (isPerson(obj)) {
        obj->moveTo(0, 0);
        return;
    }
    rt::Rect r = obj->getValidRect(*this);
    obj->moveBy(row_.seats[best] - box::centre(r), row_.itemLine - r.bottom());
}

}  // namespace hospital::ui::base
