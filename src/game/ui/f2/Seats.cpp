/*
 * Supplies two seating objects with the numbers and small tests their base classes work from;
 * nothing is overridden here, so changing where people or items may go means changing one of these
 * values.
 */
#include "game/ui/f2/Seats.h"

#include "game/ui/base/Holder.h"

namespace hospital::ui::f2 {

namespace rest = base::rest;

TwoSofas::TwoSofas()
    : SeatRow({.seats = {-137, 137},
               .seatY = 74,
               .personLeft = -235,
               .personRight = 235,
               .personBottom = 100,
               .itemRight = 310,
               .itemLine = 29}) {}

// The comparisons in both tests are strict: an origin at (-132, 0) or (0, 53) fails personTest,
// while (-131, 52) passes.
ServiceCenter::ServiceCenter()
    : base::ServiceCenter({.attendant = 6,
                           .seat = {-50, 20},
                           .setUpOnStage = true,
                           .personIndex = 1,
                           .props = {"yaoKongQi", "yaoPing1", "yaoPing2", "penZai"},
                           .personTest = [](rt::Point o) { return -132 < o.x && o.x < 124 && o.y < 53; },
                           .itemTest = [](const rt::Rect& r) { return r.left() > -194 && r.right() < 409 && r.bottom() < 210; },
                           .personLine = 20,
                           .itemRest = [](const rt::Rect& r) { return rest::band(-10, 35)(r.bottom()); }}) {}

}  // namespace hospital::ui::f2
