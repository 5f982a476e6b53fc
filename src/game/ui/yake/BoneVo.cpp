/*
 * Models a bone as a fixed point, an angle and a length taken from its two starting points.
 * Turning or moving it updates the view, while getEndPt derives the far end from the current
 * state, so the length stays constant.
 */
#include "game/ui/yake/BoneVo.h"

#include <cmath>
#include <numbers>

namespace hospital::ui::yake {

namespace {
double degrees(double radians) { return radians * 180 / std::numbers::pi; }
double wrap360(double deg) { return std::fmod(deg + 360, 360); }
}  // namespace

BoneVo::BoneVo(rt::NodePtr view_, rt::Point fixedPt_, rt::Point endPt_, bool fixedObj_)
    : view(std::move(view_)), fixedPt(fixedPt_), endPt(endPt_), fixedObj(fixedObj_) {
    initRotation = wrap360(view ? view->rotation() : 0);
    double dx = endPt.x - fixedPt.x, dy = endPt.y - fixedPt.y;
    curAngle = std::atan2(dy, dx);
    // The gap between drawing and bone: a bone at 90 degrees in a view rotated by 30 gives 60, and
    // setAngle subtracts it to return to 30.
    rotationOffset = wrap360(degrees(curAngle)) - initRotation;
    distance_2 = dx * dx + dy * dy;
    distance = std::sqrt(distance_2);
}

void BoneVo::setAngle(double radians) {
    curAngle = radians;
    if (view) view->setRotation(wrap360(degrees(radians)) - rotationOffset);
}

rt::Point BoneVo::getEndPt() const {
    return {fixedPt.x + distance * std::cos(curAngle), fixedPt.y + distance * std::sin(curAngle)};
}

void BoneVo::moveTo(rt::Point point) {
    fixedPt = point;
    if (view) view->setPosition(point.x, point.y);
}

}  // namespace hospital::ui::yake
