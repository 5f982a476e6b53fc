/*
 * Translates marker nodes drawn in the artwork into blocked areas and floor lines. readMarkers
 * walks a layer and sends each child to linesOf or areaOf by its class, both converting to the
 * coordinates of `space`. The push rules come from the marker's virtual adjustMethods(), so a new
 * kind of pushing marker needs just a subclass and a link in registerClasses.
 */
#include "game/ui/disableShapes/DisableShape.h"

#include "game/Linkage.h"

namespace hospital::ui::disableShapes {

std::vector<rt::Point> DisableLine::points(const rt::DisplayObject& space) const {
    std::vector<rt::Point> out;
    // Counting stops at the first missing name: with p1, p2 and p4 present, two points come out.
    for (int n = 1;; ++n) {
        rt::NodePtr p = getChildByName("p" + std::to_string(n));
        if (!p) break;
        // The child's position is in the marker's coordinates, so it goes out to global ones and
        // from there into `space`.
        out.push_back(space.globalToLocal(localToGlobal({p->x(), p->y()})));
    }
    return out;
}

vo::DisableArea areaOf(const rt::DisplayObject& marker, const rt::DisplayObject& space) {
    vo::DisableArea area;
    area.rect = marker.getBounds(&space);
    // A marker that is no DisableShape still blocks its bounds, but gets no push rules.
    if (auto* shape = dynamic_cast<const DisableShape*>(&marker))
        for (const vo::AdjustMethod& rule : shape->adjustMethods()) area.addAdjustPolicy(rule);
    return area;
}

std::vector<vo::DisableTrapezoid> linesOf(const DisableLine& marker, const rt::DisplayObject& space) {
    std::vector<vo::DisableTrapezoid> lines;
    for (vo::LineVo& line : vo::LineVo::polyline(marker.points(space))) lines.emplace_back(std::move(line));
    return lines;
}

Markers readMarkers(const rt::DisplayObjectContainer& layer, const rt::DisplayObject& space) {
    Markers markers;
    for (const rt::NodePtr& child : layer.children()) {
        // DisableLine is itself a DisableShape, so it has to be picked out first; areaOf would
        // turn it into a blocked rectangle.
        if (auto* line = dynamic_cast<const DisableLine*>(child.get())) {
            for (vo::DisableTrapezoid& t : linesOf(*line, space)) markers.lines.push_back(std::move(t));
        } else {
            markers.areas.push_back(areaOf(*child, space));
        }
    }
    return markers;
}

void registerClasses() {
    link<DisableShape>("ui.disableShapes.DisableShape");
    link<DisableLine>("ui.disableShapes.DisableLine");
    link<Disable2Bottom>("ui.disableShapes.Disable2Bottom");
    link<Disable2Up>("ui.disableShapes.Disable2Up");
    link<Disable2Left>("ui.disableShapes.Disable2Left");
    link<Disable2Right>("ui.disableShapes.Disable2Right");
    link<Disable2BottomLeft>("ui.disableShapes.Disable2BottomLeft");
    link<Disable2BottomRight>("ui.disableShapes.Disable2BottomRight");
}

}  // namespace hospital::ui::disableShapes
