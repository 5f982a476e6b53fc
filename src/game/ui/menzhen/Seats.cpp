/*
 * Supplies the numbers and small tests by which the visitor chair and the reception counter seat
 * people and place items.
 */
#include "game/ui/menzhen/Seats.h"

#include "game/ui/base/Holder.h"

namespace hospital::ui::menzhen {

namespace rest = base::rest;

Chair::Chair()
    : SingleSeat({.personBox = {-50, -89, 100, 228},
                  .eviction = [](const rt::Rect&) { return rt::Point{100, 0}; },
                  .personSeat = {0, 86}}) {}

// Items rest at two heights, chosen by their right edge: at 200 it is past 113 and gives 65, while
// exactly 113 still gives 42.
ServiceCenter::ServiceCenter()
    : base::ServiceCenter(
          {.attendant = 9,
           .seat = {-73, 59},
           .props = {"pencil", "note", "books"},
           .personTest = [](rt::Point o) { return -126 < o.x && o.x < 0 && o.y < 107; },
           .itemTest = [](const rt::Rect& r) { return r.left() > -250 && r.right() < 458 && r.bottom() < 90; },
           .forOne = true,
           .itemRest = [](const rt::Rect& r) { return rest::level(r.right() > 113 ? 65 : 42)(r.bottom()); },
           .sortItems = true}) {}

}  // namespace hospital::ui::menzhen
