/*
 * Configures two places where characters stand and items rest, both as data for the shared base
 * ServiceCenter. Each row gives the area a character's origin or an item's rectangle must fall in
 * and the lines they come to rest on. The eye-test corner also sets its chart's first picture
 * after the base has been constructed.
 */
#include "game/ui/yake/Seats.h"

#include "game/ui/base/Holder.h"
#include "runtime/display/movie_clip.h"

namespace hospital::ui::yake {

namespace rest = base::rest;

ServiceCenter::ServiceCenter()
    : base::ServiceCenter({.attendant = 4,
                           .seat = {-42, -52},
                           .personsSearched = false,
                           .props = {"penZai"},
                           .personTest = [](rt::Point o) { return -312 < o.x && o.x < 360 && o.y < -16; },
                           .itemTest =
                               [](const rt::Rect& r) {
                                   // The whole item must fit one of two stretches, left or right.
                                   // An item spanning 300 to 400 fits the right one; one spanning
                                   // 100 to 200 lies in the gap and is refused.
                                   return r.bottom() < -28 && ((r.left() > -458 && r.right() < -94) ||
                                                               (r.left() > 247 && r.right() < 443));
                               },
                           .personLine = -52,
                           .itemRest = [](const rt::Rect& r) { return rest::level(-70)(r.bottom()); },
                           .sortItems = true}) {}

// The resting line depends on the right edge: an item reaching x 90 gets 214, one ending at
// exactly 80 gets 284.
YanKeArea::YanKeArea()
    : base::ServiceCenter(
          {.personsSearched = false,
           .props = {"pencil", "note"},
           .personTest = [](rt::Point o) { return -371 < o.x && o.x < -55 && o.y < 340; },
           .itemTest = [](const rt::Rect& r) { return r.left() > -440 && r.right() < 300 && r.bottom() < 316; },
           .personLine = 232,
           .itemRest = [](const rt::Rect& r) { return rest::level(r.right() > 80 ? 214 : 284)(r.bottom()); },
           .sortItems = true}) {}

void YanKeArea::onConstructed() {
    base::ServiceCenter::onConstructed();
    // Frame 4 lies outside the charts 1 to 3 that the examination chair deals out.
    if (auto chart = getChildByNameAs<rt::MovieClip>("tuan")) chart->gotoAndStop(START_CHART);
}

}  // namespace hospital::ui::yake
