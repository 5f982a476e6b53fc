/*
 * Poses a two-bone arm so that its tip follows a dragging finger. The drawn places of the three
 * parts supply the joints and bone lengths once, at construction. A press records the finger and
 * its offset from the tip, each move by that finger turns into a target for reach(), and the
 * release ends the drag. The recorded touch ties the three handlers together: without it, or for
 * another finger, moves and releases are ignored.
 */
#include "game/ui/yake/JiXieBi.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/Log.h"
#include "game/MouseTouch.h"
#include "runtime/display/pointer.h"

namespace hospital::ui::yake {

namespace {
constexpr double MIN_DISTANCE = 1e-6;

// An arccosine that stays defined for a target no pose reaches: the elbow then folds fully.
double safeAcos(double v) { return std::acos(std::clamp(v, -1.0, 1.0)); }
}  // namespace

JiXieBi::JiXieBi(int side, bool tipToggles, std::string soundKey)
    : side_(side), tipToggles_(tipToggles), sound_(std::move(soundKey), "FX_ROBOT_ARM") {}

JiXieBi::~JiXieBi() {
    // tip() hands out shared ownership, so the tip may outlive the arm; the listener bound to this
    // object must not stay on it.
    if (arm3_) MouseTouch::removeEventListener(*arm3_, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &JiXieBi::onArmDown));
}

void JiXieBi::onConstructed() {
    rt::MovieClip::onConstructed();
    rt::NodePtr arm1 = getChildByName("arm1"), arm2 = getChildByName("arm2");
    arm3_ = getChildByName("arm3");
    // With a part absent both bones stay empty and no press is listened for, which is why reach()
    // checks them first.
    if (!arm1 || !arm2 || !arm3_) {
        log(this, "no arm1, arm2 or arm3");
        return;
    }
    if (tipToggles_)
        if (auto clip = rt::nodeAs<rt::MovieClip>(arm3_)) clip->gotoAndStop(1);
    bone1.emplace(arm1, rt::Point{arm1->x(), arm1->y()}, rt::Point{arm2->x(), arm2->y()});
    bone2.emplace(arm2, rt::Point{arm2->x(), arm2->y()}, rt::Point{arm3_->x(), arm3_->y()});
    MouseTouch::addEventListener(*arm3_, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &JiXieBi::onArmDown));
}

// Solves the triangle of shoulder, elbow and tip by the law of cosines. With both bones 100 long
// and a target 100 away along angle 0, a and b are each 60 degrees; for side +1 the bones point to
// +60 and -60 and meet the target.
void JiXieBi::reach(rt::Point target) {
    if (!bone1 || !bone2) return;
    rt::Point s = bone1->fixedPt;
    double dx = target.x - s.x, dy = target.y - s.y;
    double theta = std::atan2(dy, dx);
    double d = std::hypot(dx, dy);
    double l1 = bone1->distance, l2 = bone2->distance;
    if (d >= l1 + l2) {
        bone1->setAngle(theta);
        // The elbow is the first bone's end, so that bone must be turned before the second is
        // moved to it. With bones of 100 each and a target 300 away, the tip stops at 200 on the
        // same line.
        bone2->moveTo(bone1->getEndPt());
        bone2->setAngle(theta);
        rt::Point end = bone2->getEndPt();
        arm3_->setPosition(end.x, end.y);
        return;
    }
    arm3_->setPosition(target.x, target.y);
    // A target on the shoulder would otherwise divide by zero, and for equal bones 0/0 gives a NaN
    // that clamping does not remove.
    double dd = std::max(d, MIN_DISTANCE);
    double a = safeAcos((l1 * l1 + dd * dd - l2 * l2) / (2 * dd * l1));
    // Brings atan2's range of -pi to pi into 0 to 2 pi, so -90 degrees becomes 270.
    theta = std::fmod(theta + 2 * std::numbers::pi, 2 * std::numbers::pi);
    bone1->setAngle(theta + side_ * a);
    bone2->moveTo(bone1->getEndPt());
    double b = safeAcos((dd * dd + l2 * l2 - l1 * l1) / (2 * dd * l2));
    bone2->setAngle(theta - side_ * b);
}

void JiXieBi::onArmDown(rt::Event& event) {
    event.stopImmediatePropagation();
    rt::Point pt = globalToLocal(MouseTouch::stagePoint(event));
    // Keeping the offset stops the tip from jumping to the finger: pressed 10 px right of the tip
    // and dragged to x 150, it aims for 140.
    rt::Point offset{pt.x - arm3_->x(), pt.y - arm3_->y()};
    // A later press replaces this record, so the newest finger takes over the drag.
    touchedInfo_ = TouchedInfo{MouseTouch::pointerId(event), pt, std::hypot(offset.x, offset.y), offset};
    follow_.start(stage(), rt::bind(this, &JiXieBi::onMove), rt::bind(this, &JiXieBi::onStop));
    sound_.begin();
}

void JiXieBi::onMove(rt::Event& event) {
    if (!touchedInfo_ || MouseTouch::pointerId(event) != touchedInfo_->id) return;
    sound_.moved();
    rt::Point at = globalToLocal(MouseTouch::stagePoint(event));
    reach({at.x - touchedInfo_->offset.x, at.y - touchedInfo_->offset.y});
}

void JiXieBi::onStop(rt::Event& event) {
    if (!touchedInfo_ || MouseTouch::pointerId(event) != touchedInfo_->id) return;
    rt::Point at = globalToLocal(MouseTouch::stagePoint(event));
    // Only the press and release points are compared, so a long drag that returns also switches.
    // The difference 3 - frame swaps frames 1 and 2.
    if (tipToggles_ && std::hypot(at.x - touchedInfo_->pt.x, at.y - touchedInfo_->pt.y) < TOGGLE_SLOP)
        if (auto clip = rt::nodeAs<rt::MovieClip>(arm3_)) clip->gotoAndStop(3 - clip->currentFrame());
    follow_.stop();
    sound_.end();
    touchedInfo_.reset();
}

}  // namespace hospital::ui::yake
