/*
 * Works out how far a dropped item's rectangle must move to leave a blocked area or to come down
 * onto a floor line. Both calculations only return a displacement, so the caller has to apply it,
 * and an empty result means the item stays put.
 */
#include "game/vo/DisableArea.h"

namespace hospital::vo {

void DisableArea::addAdjustPolicy(const AdjustMethod& rule) {
    adjustMethods.push_back(rule);
    // contains() looks at this copy alone, so a rule pushed straight into adjustMethods would move
    // items but not change that test.
    if (rule.direction == AdjustMethod::X) lastX_ = rule;
}

std::optional<rt::Point> DisableArea::adjust(const rt::Rect& r) const {
    double centre = r.x + r.width / 2;
    double dx = 0, dy = 0;
    // Every rule tests the rectangle as given, not as moved by the rules before it.
    bool bottomInside = rect.top() < r.bottom() && r.bottom() < rect.bottom();
    for (const AdjustMethod& rule : adjustMethods) {
        if (!bottomInside) continue;
        if (rule.direction == AdjustMethod::X) {
            if (rule.offset > 0) {
                if (rect.left() < r.left() && r.left() < rect.right()) dx += rule.offset + (rect.right() - r.left());
            } else if (r.right() > rect.left() && r.left() < rect.right()) {
                // With the area's left at 100, an item spanning 80 to 120 and offset -10, dx is
                // -10 + (100 - 120) = -30, which leaves the item's right edge at 90.
                dx += rule.offset + (rect.left() - r.right());
            }
        } else if (rule.direction == AdjustMethod::Y && rect.left() < centre && centre < rect.right()) {
            dy += rule.offset + (rule.offset > 0 ? rect.bottom() - r.bottom() : rect.top() - r.bottom());
        }
    }
    if (dx == 0 && dy == 0) return std::nullopt;
    return rt::Point{dx, dy};
}

bool DisableArea::contains(const rt::Rect& r) const {
    if (lastX_ && lastX_->offset > 0) return rect.left() <= r.left() && r.left() <= rect.right();
    double centre = r.x + r.width / 2;
    return rect.top() <= r.bottom() && r.bottom() < rect.bottom() && rect.left() <= centre && centre <= rect.right();
}

std::optional<rt::Point> DisableTrapezoid::handleView(const rt::Rect& r, double /*x*/) const {
    double px = r.x + r.width / 2;
    if (!line.containX(px) || line.isVertical()) return std::nullopt;
    double y = line.getY(px);
    // An item already below the line is never lifted; one exactly on it gets a zero displacement,
    // not an empty result.
    if (y < r.bottom()) return std::nullopt;
    return rt::Point{0, y - r.bottom()};
}

}  // namespace hospital::vo
