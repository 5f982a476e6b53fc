/*
 * Describes two pieces of furniture as tables of coordinates passed to their base constructors.
 * Beyond the numbers it holds only the counter's lambdas, which decide by position whether a
 * person or an item fits and where an item rests.
 */
#include "game/ui/f1/Seats.h"

#include "game/ui/base/Holder.h"

namespace hospital::ui::f1 {

namespace rest = base::rest;

ThreeChairs::ThreeChairs()
    : SeatRow({.seats = {-200, 0, 200},
               .seatY = 76,
               .personLeft = -262,
               .personRight = 264,
               .personTop = -131,
               .personBottom = 129,
               .itemRight = 500,
               .itemLine = 60}) {}

ServiceCenter::ServiceCenter()
    : base::ServiceCenter({.attendant = 1,
                           .seat = {20, 48},
                           .setUpOnStage = true,
                           .personTest = [](rt::Point o) { return -236 < o.x && o.x < 236 && o.y < 157; },
                           .itemTest =
                               [](const rt::Rect& r) {
                                   // Two separate stretches take items, both with the bottom above
                                   // 60: a rectangle from x -440 to -300 fits the left one, while
                                   // one from -300 to -250 fits neither.
                                   return r.bottom() < 60 && ((r.left() > -448 && r.right() < -275) ||
                                                              (r.left() > -62 && r.right() < 425));
                               },
                           .personLine = 48,
                           .itemRest = [](const rt::Rect& r) { return rest::level(12)(r.bottom()); }}) {}

}  // namespace hospital::ui::f1
