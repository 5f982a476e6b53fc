/*
 * Fills in the SingleSeat settings; the eviction callback ignores its rectangle and gives (50, 50)
 * for every occupant.
 */
#include "game/ui/shoushushi/Chair.h"

namespace hospital::ui::shoushushi {

Chair::Chair()
    : SingleSeat({.personBox = {-50, -109, 100, 255},
                  .eviction = [](const rt::Rect&) { return rt::Point{50, 50}; },
                  .personSeat = {-9, 96},
                  .searched = true,
                  .layerName = "personContainer"}) {}

}  // namespace hospital::ui::shoushushi
