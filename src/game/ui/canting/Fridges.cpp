/*
 * Gives the base fridge two functions for each piece: one that tells whether an item's rectangle
 * fits, and one that returns the shift to its resting place. The lower piece snaps in both
 * directions, the upper one only in height.
 */
#include "game/ui/canting/Fridges.h"

#include <cmath>
#include <limits>

namespace hospital::ui::canting {

namespace box = base::box;

FridgeBottom::FridgeBottom()
    : Fridge([](const rt::Rect& r) { return box::sidesBetween(-143, 160, -163, 112)(r); }, &FridgeBottom::slotCorrection) {}

rt::Point FridgeBottom::slotCorrection(const rt::Rect& r) {
    static constexpr rt::Point slots[] = {{-66, -65}, {73, -65}, {-66, 75}, {73, 75}};
    rt::Point centre{box::centre(r), r.top() + r.height / 2};
    const rt::Point* best = nullptr;
    double nearest = std::numeric_limits<double>::infinity();
    for (const rt::Point& slot : slots) {
        double d = std::hypot(slot.x - centre.x, slot.y - centre.y);
        if (d < nearest) nearest = d, best = &slot;
    }
    double dx = best->x - centre.x;
    if (best->y < 0) return {dx, best->y - centre.y};
    // An item 80 high comes to rest with its bottom at 95, 20 below the slot's 75.
    return {dx, best->y - (r.bottom() - r.height / 4)};
}

FridgeTopper::FridgeTopper()
    : Fridge(
          [](const rt::Rect& r) {
              return (isTall(r) && box::sides(69, 285, 137)(r)) || box::sides(-270, 60, 144)(r);
          },
          &FridgeTopper::shelfCorrection) {}

rt::Point FridgeTopper::shelfCorrection(const rt::Rect& r) {
    double b = r.bottom();
    // The rack is tried first: a tall item with its bottom at -30 goes up 7 to -37.
    if (isTall(r) && r.left() > 60) return {0, (b < -24 ? -37 : 120) - b};
    if (b < -48) return {0, -48 - b};
    // A bottom from -48 to 11, or at 97 and lower, is left where it is.
    if (11 < b && b < 97) return {0, 97 - b};
    return {0, 0};
}

}  // namespace hospital::ui::canting
