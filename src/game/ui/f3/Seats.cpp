/*
 * Gives floor 3's two kinds of seating their numbers for SeatRow: three places 200 apart and two
 * places 274 apart.
 */
#include "game/ui/f3/Seats.h"

#include "runtime/display/movie_clip.h"

namespace hospital::ui::f3 {

ThreeChairs::ThreeChairs()
    : SeatRow({.seats = {-200, 0, 200},
               .seatY = 76,
               .personLeft = -225,
               .personRight = 225,
               .personBottom = 159,
               .itemRight = 310,
               .itemLine = 54}) {}

void ThreeChairs::onDiaoShuiDown(rt::Event& event) {
    auto* clip = dynamic_cast<rt::MovieClip*>(event.currentTarget());
    if (clip && clip->currentFrame() == 1) clip->gotoAndStop(2);
}

// The seat places equal those of floor 2's sofa, but the limits are separate: personBottom is 133
// here against 100 there, and itemLine 21 against 29.
TwoSofas::TwoSofas()
    : SeatRow({.seats = {-137, 137},
               .seatY = 74,
               .personLeft = -233,
               .personRight = 233,
               .personBottom = 133,
               .itemRight = 310,
               .itemLine = 21}) {}

}  // namespace hospital::ui::f3
