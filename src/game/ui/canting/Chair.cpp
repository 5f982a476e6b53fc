/*
 * Sets up the single seat as a chair through numbers and small functions that turn an item's
 * rectangle into a yes or no, or into a shift. The seat itself is run by SingleSeat.
 */
#include "game/ui/canting/Chair.h"

#include "game/ui/base/Holder.h"

namespace hospital::ui::canting {

Chair::Chair()
    : SingleSeat({.personsOnly = false,
                  .personBox = {-50, -110, 100, 243},
                  .itemTest =
                      [](const rt::Rect& r) {
                          // The limits are strict: a centre at exactly 80 is refused.
                          double c = base::box::centre(r);
                          return -80 < c && c < 80 && r.bottom() > -93 && r.top() < 60;
                      },
                  .eviction = [](const rt::Rect& r) { return rt::Point{0, 150 - r.bottom()}; },
                  .personSeat = {0, 78},
                  .itemRest = [](const rt::Rect& r) { return rt::Point{-base::box::centre(r), 65 - r.bottom()}; },
                  .searched = true}) {}

bool Chair::hasPerson() { return seat().numChildren() == 1 && isPerson(seat().getChildAt(0).get()); }

}  // namespace hospital::ui::canting
