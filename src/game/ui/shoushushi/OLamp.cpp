/*
 * Turns a lamp by the angle a pointer sweeps around its origin, and reads a short, near release as
 * a tap on its light. A press fills touchInfo_ and starts the stage follow, moves update the last
 * angle, and the matching release ends both. While touchInfo_ is set, other pointers and further
 * presses are ignored.
 */
#include "game/ui/shoushushi/OLamp.h"

#include <cmath>
#include <numbers>

#include "game/Log.h"
#include "game/MouseTouch.h"
#include "runtime/base/clock.h"
#include "runtime/display/pointer.h"

namespace hospital::ui::shoushushi {

OLamp::~OLamp() { MouseTouch::removeEventListener(*this, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &OLamp::onDown)); }

void OLamp::onConstructed() {
    rt::MovieClip::onConstructed();
    stop();
    lampView_ = getChildByNameAs<rt::MovieClip>("lampView");
    if (lampView_) lampView_->gotoAndStop(1);
    else log(this, "no light lampView");
    MouseTouch::addEventListener(*this, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &OLamp::onDown));
}

rt::Point OLamp::inParent(const rt::Event& event) const {
    rt::Point at = MouseTouch::stagePoint(event);
    // The parent's space stays still while the lamp turns, so the measured angle is not disturbed
    // by the rotation it causes.
    return parent() ? parent()->globalToLocal(at) : at;
}

double OLamp::angleOf(rt::Point p) const { return std::atan2(p.y - y(), p.x - x()); }

void OLamp::onDown(rt::Event& event) {
    if (touchInfo_) return;
    event.stopImmediatePropagation();
    rt::Point pt = inParent(event);
    touchInfo_ = TouchInfo{MouseTouch::pointerId(event), pt, angleOf(pt), rotation(), rt::clock::now()};
    follow_.start(stage(), rt::bind(this, &OLamp::onMove), rt::bind(this, &OLamp::onStop));
}

void OLamp::onMove(rt::Event& event) {
    if (!touchInfo_ || MouseTouch::pointerId(event) != touchInfo_->id) return;
    double angle = angleOf(inParent(event));
    double change = angle - touchInfo_->angle;
    // atan2 jumps by a full turn at the half circle: from 3.1 to -3.1 the change is -6.2,
    // corrected here to about 0.08.
    if (change > std::numbers::pi) change -= 2 * std::numbers::pi;
    else if (change < -std::numbers::pi) change += 2 * std::numbers::pi;
    touchInfo_->angle = angle;
    setRotation(rotation() + change * 180 / std::numbers::pi);
}

void OLamp::onStop(rt::Event& event) {
    if (!touchInfo_ || MouseTouch::pointerId(event) != touchInfo_->id) return;
    rt::Point at = inParent(event);
    bool quick = rt::clock::now() - touchInfo_->stamp < TAP_MS;
    bool near = std::hypot(at.x - touchInfo_->pt.x, at.y - touchInfo_->pt.y) < TAP_SLOP;
    // 3 minus the frame swaps frames 1 and 2.
    if (quick && near && lampView_) lampView_->gotoAndStop(3 - lampView_->currentFrame());
    follow_.stop();
    touchInfo_.reset();
}

}  // namespace hospital::ui::shoushushi
