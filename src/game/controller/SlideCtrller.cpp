/*
 * Moves one coordinate of a layer by following a pointer, by coasting or by a tween. A press on
 * the hit area starts the follow; stage moves only note where the pointer is, and the layer's
 * frame notice turns that into movement and speed. The lift ends the follow and starts either a
 * tween back to the bound or coasting on the Ticker. A new follow stops both coasting and tweens,
 * so that nothing pulls against the finger.
 */
#include "game/controller/SlideCtrller.h"

#include <cmath>

#include "game/MouseTouch.h"
#include "game/core/Ticker.h"
#include "runtime/base/clock.h"
#include "runtime/display/container.h"
#include "runtime/display/pointer.h"
#include "runtime/display/stage.h"
#include "runtime/tween/tween.h"

namespace hospital::controller {

// Every direction other than "x" becomes "y", so direction_ can also serve as the name of the
// tweened property. Layer and hit area are held weakly and are not kept alive from here.
SlideCtrller::SlideCtrller(const rt::NodePtr& view, std::string direction, double initVal, double min, double max,
                           const rt::NodePtr& hitArea)
    : minVal(min), maxVal(max), view_(view), hitArea_(hitArea ? hitArea : view),
      direction_(direction == "x" ? "x" : "y"), initVal_(initVal) {
    if (auto area = hitArea_.lock()) {
        MouseTouch::addEventListener(*area, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &SlideCtrller::onDown));
        MouseTouch::addEventListener(*area, rt::MouseEvent::MOUSE_UP, rt::bind(this, &SlideCtrller::onUp));
    }
}

// The listeners are bound to this object, so they have to go before it does. Each display object
// is locked first because it may have gone earlier.
SlideCtrller::~SlideCtrller() {
    if (auto stage = stage_.lock()) {
        MouseTouch::removeEventListener(*stage, rt::MouseEvent::MOUSE_MOVE, rt::bind(this, &SlideCtrller::onStageMove));
        MouseTouch::removeEventListener(*stage, rt::MouseEvent::MOUSE_UP, rt::bind(this, &SlideCtrller::onStageUp));
    }
    if (auto view = view_.lock()) {
        view->removeEventListener(rt::Event::ENTER_FRAME, rt::bind(this, &SlideCtrller::onFrame));
        rt::Tween::killTweensOf(view, {direction_});
    }
    if (auto area = hitArea_.lock()) {
        MouseTouch::removeEventListener(*area, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &SlideCtrller::onDown));
        MouseTouch::removeEventListener(*area, rt::MouseEvent::MOUSE_UP, rt::bind(this, &SlideCtrller::onUp));
    }
    stopCoasting();
}

double SlideCtrller::value() const {
    auto view = view_.lock();
    if (!view) return 0;
    return direction_ == "x" ? view->x() : view->y();
}

void SlideCtrller::setValue(double v) {
    auto view = view_.lock();
    if (!view) return;
    if (direction_ == "x") {
        view->setX(v);
    } else {
        view->setY(v);
    }
}

// The layer's x and y are measured in its parent, so the pointer has to be too: under a parent
// scaled to 0.5, 10 stage pixels of finger travel move the layer by 20. Without a parent the point
// is used as it is.
rt::Point SlideCtrller::inParent(rt::Point stagePoint) const {
    auto view = view_.lock();
    if (!view || !view->parent()) return stagePoint;
    return view->parent()->globalToLocal(stagePoint);
}

void SlideCtrller::reset() { setValue(initVal_); }

void SlideCtrller::slideTo(double v) {
    stopCoasting();
    if (auto view = view_.lock()) rt::Tween::to(view, SETTLE_S, {{direction_, v}});
}

void SlideCtrller::onDown(rt::Event& event) {
    if (following_) return;  // one finger at a time
    startFollowing(MouseTouch::pointerId(event), MouseTouch::stagePoint(event));
}

void SlideCtrller::startFollowing(int pointer, rt::Point stagePoint) {
    auto view = view_.lock();
    if (!view) return;
    stopCoasting();
    // The finger takes the layer over from a settle or slide still running.
    rt::Tween::killTweensOf(view, {direction_});
    // Both points start at the press, so the first frame moves the layer only by what the finger
    // has travelled since.
    touchedPt = inParent(stagePoint);
    lastPt = *touchedPt;
    scrollSpeed = 0;
    lastStamp = rt::clock::now();
    pointer_ = pointer;
    pointerAt_ = stagePoint;
    following_ = true;
    view->addEventListener(rt::Event::ENTER_FRAME, rt::bind(this, &SlideCtrller::onFrame));
    // Listening on the stage keeps the follow going when the pointer leaves the hit area.
    if (rt::Stage* stage = view->stage()) {
        stage_ = std::static_pointer_cast<rt::EventDispatcher>(stage->self());
        MouseTouch::addEventListener(*stage, rt::MouseEvent::MOUSE_MOVE, rt::bind(this, &SlideCtrller::onStageMove));
        MouseTouch::addEventListener(*stage, rt::MouseEvent::MOUSE_UP, rt::bind(this, &SlideCtrller::onStageUp));
    }
}

// Several moves between two frames thus make a single step, and the speed is measured over whole
// frames.
void SlideCtrller::onStageMove(rt::Event& event) {
    if (following_ && MouseTouch::pointerId(event) == pointer_) pointerAt_ = MouseTouch::stagePoint(event);
}

void SlideCtrller::onFrame(rt::Event& /*event*/) {
    if (!following_) return;
    std::uint32_t now = rt::clock::now();
    std::uint32_t elapsed = now - lastStamp;
    lastStamp = now;
    rt::Point p = inParent(pointerAt_);
    // The difference is old minus new, so it is subtracted from the layer's position, as is the
    // speed later. A finger going from 100 to 84 in 16 ms gives a delta of 16 and a speed of 1,
    // and the layer's coordinate falls by 16.
    double delta = axis(lastPt) - axis(p);
    // A step that measures no time keeps the speed measured before.
    if (elapsed > 0) scrollSpeed = delta / elapsed;
    double v = value();
    // The position before the step decides, and standing exactly on a bound already counts as past
    // it. With maxVal 0 and the layer at 0, a delta of -10 moves it to 5.
    setValue(v <= minVal || v >= maxVal ? v - delta * PULL_FACTOR : v - delta);
    lastPt = p;
}

// Another finger's lift is ignored during a follow. The call to the client does not depend on
// following_, so it comes even when onStageUp() has ended the follow first.
void SlideCtrller::onUp(rt::Event& event) {
    if (following_ && MouseTouch::pointerId(event) != pointer_) return;
    if (following_) release();
    if (!touchedPt || !client) return;
    client->handleSlideTouch(*touchedPt, inParent(MouseTouch::stagePoint(event)));
}

// A release away from the hit area ends the follow too, so the layer never keeps following a lifted finger.
void SlideCtrller::onStageUp(rt::Event& event) {
    if (following_ && MouseTouch::pointerId(event) == pointer_) release();
}

void SlideCtrller::release() {
    following_ = false;
    if (auto stage = stage_.lock()) {
        MouseTouch::removeEventListener(*stage, rt::MouseEvent::MOUSE_MOVE, rt::bind(this, &SlideCtrller::onStageMove));
        MouseTouch::removeEventListener(*stage, rt::MouseEvent::MOUSE_UP, rt::bind(this, &SlideCtrller::onStageUp));
    }
    stage_.reset();
    auto view = view_.lock();
    if (!view) return;
    view->removeEventListener(rt::Event::ENTER_FRAME, rt::bind(this, &SlideCtrller::onFrame));
    // A layer exactly on a bound goes on to coasting, and the first tick then either stops it
    // there or carries it inwards.
    double v = value();
    if (v < minVal) {
        rt::Tween::to(view, SETTLE_S, {{direction_, minVal}});
    } else if (v > maxVal) {
        rt::Tween::to(view, SETTLE_S, {{direction_, maxVal}});
    } else {
        startCoasting();
    }
}

// The flag keeps the listener from being added to the Ticker twice.
void SlideCtrller::startCoasting() {
    if (coasting_) return;
    coasting_ = true;
    core::Ticker::getInstance().addListener(rt::bind(this, &SlideCtrller::onTick));
}

void SlideCtrller::stopCoasting() {
    if (!coasting_) return;
    coasting_ = false;
    core::Ticker::getInstance().removeListener(rt::bind(this, &SlideCtrller::onTick));
}

void SlideCtrller::onTick(const rt::RecordPtr& tick) {
    if (!coasting_) return;
    if (!std::isfinite(scrollSpeed)) scrollSpeed = 0;
    double dt = tick ? tick->number("dt") : 0;
    // From 100 at speed 1 and a dt of 16 the layer goes to 84 and the speed drops to 0.7, so the
    // next tick gives 72.8. Unless a bound comes first, such a coast ends with its 13th tick, when
    // the speed falls below 0.01.
    double next = value() - scrollSpeed * dt;
    if (next <= minVal) {
        setValue(minVal);
        stopCoasting();
    } else if (next >= maxVal) {
        setValue(maxVal);
        stopCoasting();
    } else {
        setValue(next);
        scrollSpeed *= FRICTION;
        if (std::abs(scrollSpeed) < STOP_SPEED) stopCoasting();
    }
}

}  // namespace hospital::controller
