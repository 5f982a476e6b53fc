/*
 * Seats a dropped thing, then pushes its neighbours aside breadth first. handleDrop shifts the
 * newcomer into the seat and makes it the first pusher; whatever a wave moves forms the next wave,
 * until nothing untouched overlaps. Positions are worked out on rectangles measured in container_
 * and carried forward by hand.
 */
#include "game/ui/base/BaseLongChair.h"

#include <algorithm>
#include <set>
#include <vector>

#include "game/ui/base/InteractiveObj.h"

namespace hospital::ui::base {
namespace {

struct Pusher {
    rt::Rect r;
    int dir;  // 0 the newcomer, -1 pushed left, 1 pushed right
};

double overlapWidth(const rt::Rect& a, const rt::Rect& b) {
    return std::min(a.right(), b.right()) - std::max(a.left(), b.left());
}

// The signed x shift of c away from e. With e at 100 to 200 and c at 60 to 120, the overlap is 20,
// so the shift is -25 and c ends at 95.
double push(const rt::Rect& c, const Pusher& e) {
    double toLeft = e.r.left() - BaseLongChair::GAP - c.width - c.left();
    double toRight = e.r.right() + BaseLongChair::GAP - c.left();
    // A pushed thing passes on its own direction, so a wave does not turn back towards the
    // newcomer.
    if (e.dir < 0) return toLeft;
    if (e.dir > 0) return toRight;
    if (c.left() < e.r.left()) return -overlapWidth(c, e.r) - BaseLongChair::GAP;
    if (c.right() > e.r.right()) return overlapWidth(c, e.r) + BaseLongChair::GAP;
    // Here c lies within e's span and the overlap would be just c's own width, so it moves the
    // whole way out, on the side of its centre; equal centres go right.
    double cc = c.left() + c.width / 2, ec = e.r.left() + e.r.width / 2;
    return cc < ec ? toLeft : toRight;
}

}  // namespace

BaseLongChair::BaseLongChair() {}

void BaseLongChair::onConstructed() {
    OccupantHolder::onConstructed();
    hitViewMc_ = getChildByName("hitView");
    container_ = addLayer("container", 0, 0, true);
}

rt::Rect BaseLongChair::hitRect() {
    // Without hitView the seat is an empty rectangle at the origin.
    if (!hitRect_) hitRect_ = hitViewMc_ ? hitViewMc_->getBounds(this) : rt::Rect{};
    return *hitRect_;
}

std::optional<rt::Rect> BaseLongChair::measureBounds(bool withStrokes) const {
    rt::Rect r = boundsUnder(rt::Matrix{}, withStrokes);
    r.height = std::max(0.0, r.height - 20);
    return r;
}

bool BaseLongChair::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    rt::Rect r = obj->getValidRect(*this);
    // People are tested by where their feet and sides fall, not by overlap with the seat.
    if (isPerson(obj)) return -87 <= r.bottom() && r.bottom() <= 50 && r.right() >= -210 && r.left() <= 208;
    return r.intersects(hitRect());
}

void BaseLongChair::handleDrop(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return;
    rt::Rect seat = hitRect();
    take(item.view, *container_);
    rt::Rect r = obj->getValidRect(*container_);
    double dx = 0, dy = 0;
    if (isPerson(obj)) {
        // With a seat starting at -200, a person at -150 reaches -211 and is moved 11 to the
        // right.
        if (obj->x() - PERSON_LEFT < seat.left())
            dx = seat.left() - (obj->x() - PERSON_LEFT);
        else if (obj->x() + PERSON_RIGHT > seat.right())
            dx = seat.right() - (obj->x() + PERSON_RIGHT);
        dy = PERSON_SEAT_Y - obj->y();
    } else {
        if (r.left() < seat.left())
            dx = seat.left() - r.left();
        else if (r.right() > seat.right())
            dx = seat.right() - r.right();
        dy = ITEM_CENTRE_Y - (r.top() + r.height / 2);
    }
    obj->moveBy(dx, dy);
    // r follows the shift, so the first wave pushes from the final place.
    r.x += dx;
    r.y += dy;

    // Each thing is moved at most once, which ends the loop; the newcomer counts as moved and
    // keeps its place.
    std::set<const rt::DisplayObject*> moved{obj};
    std::vector<Pusher> wave{{r, 0}};
    while (!wave.empty()) {
        std::vector<Pusher> next;
        // A copy, so that a push that changes the container's children cannot upset the iteration.
        std::vector<rt::NodePtr> children(container_->children().begin(), container_->children().end());
        for (const rt::NodePtr& child : children) {
            auto* thing = dynamic_cast<InteractiveObj*>(child.get());
            if (!thing || moved.count(thing)) continue;
            rt::Rect c = thing->getValidRect(*container_);
            auto e = std::find_if(wave.begin(), wave.end(), [&](const Pusher& p) { return p.r.intersects(c); });
            if (e == wave.end()) continue;
            double px = push(c, *e);
            moved.insert(thing);
            c.x += px;
            // A person is off by its origin, other things as soon as an edge leaves the seat.
            bool off = isPerson(thing) ? (thing->x() + px < PERSON_OFF_LEFT || thing->x() + px > PERSON_OFF_RIGHT)
                                       : (c.left() < seat.left() || c.right() > seat.right());
            if (off)
                thing->moveByAndRelease({px, 0}, this);
            else
                thing->moveBy(px, 0);
            // Even a thing sliding off pushes what it meets on its way.
            next.push_back({c, px > 0 ? 1 : -1});
        }
        wave = std::move(next);
    }
}

}  // namespace hospital::ui::base
