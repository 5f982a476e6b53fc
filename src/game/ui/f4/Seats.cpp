/*
 * Builds floor 4's seat rows purely from numbers handed to SeatRow. The two rows share their
 * person sides and right item limit, and differ in seat positions, seat height, person bottom and
 * item line.
 */
#include "game/ui/f4/Seats.h"

namespace hospital::ui::f4 {

ThreeChairs::ThreeChairs()
    : SeatRow({.seats = {-200, 0, 200},
               .seatY = 76,
               .personLeft = -221,
               .personRight = 221,
               .personBottom = 117,
               .itemRight = 310,
               .itemLine = 52}) {}

TwoSofas::TwoSofas()
    : SeatRow({.seats = {-137, 137},
               .seatY = 74,
               .personLeft = -221,
               .personRight = 221,
               .personBottom = 110,
               .itemRight = 310,
               .itemLine = 36}) {}

}  // namespace hospital::ui::f4
