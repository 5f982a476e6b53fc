/*
 * Slides all floors as one block, driven by a single progress value. onIndicator() stores the
 * chosen floor and closes the car; the CLOSED report reaches onEv(), which records each floor's y,
 * starts the tween and books arrive() for the moment it ends. step() computes y from the recorded
 * start rather than from the last frame, so the spacing between floors holds. riding_ keeps a
 * second CLOSED report from restarting a ride.
 */
#include "game/ui/base/LiftRide.h"

#include <cmath>
#include <cstdlib>

#include "game/LogApp.h"
#include "game/ui/base/ZhiTi.h"
#include "game/vo/FloorVo.h"
#include "runtime/tween/ease.h"
#include "runtime/tween/tween_target.h"

namespace hospital::ui::base {

LiftRide::LiftRide(ILiftHost& host) : host_(host) {}

LiftRide::~LiftRide() {
    if (slide_) slide_->kill();
}

void LiftRide::onIndicator(const rt::RecordPtr& data) {
    if (!data) return;
    int floor = static_cast<int>(data->number("floor"));
    if (floor < 1 || floor > FLOORS) return;
    host_.releaseAllDrag();
    host_.setFloorsInput(false);
    ZhiTi::closeDoor();
    nextFloor_ = floor - 1;
}

void LiftRide::onEv(const rt::RecordPtr& data) {
    if (!data || data->string("action") != ZhiTi::CLOSED || riding_) return;
    riding_ = true;
    int from = host_.curFloor();
    // The shift that brings the chosen floor to y 0: one standing at -1080 gives 1080, added to
    // every floor.
    dy_ = 0 - host_.floorVo(nextFloor_).y();
    for (int i = 0; i < FLOORS; ++i) fromY_[static_cast<std::size_t>(i)] = host_.floorVo(i).y();
    double seconds = std::abs(from - nextFloor_) * SECONDS_PER_FLOOR;
    progress_->p = 0;
    slide_ = rt::Tween::to(rt::TweenTarget::fields(progress_, {{"p", &Progress::p}}), seconds, {{"p", 1}},
                           {.delay = DELAY, .ease = rt::ease::linear, .onUpdate = [this] { step(); }});
    LogApp::getInstance().stopTimer(std::string(FLOOR_NAME[static_cast<std::size_t>(from)]) + TIMER);
    rt::Tween::delayedCall(
        seconds + DELAY, [this] { arrive(); }, rt::TweenTarget::owner(progress_));
}

void LiftRide::step() {
    for (int i = 0; i < FLOORS; ++i) host_.floorVo(i).setY(fromY_[static_cast<std::size_t>(i)] + dy_ * progress_->p);
}

void LiftRide::arrive() {
    if (slide_) slide_->kill();
    slide_.reset();
    // Forced to the end so the floors land exactly, whatever the last tween update was.
    progress_->p = 1;
    step();
    riding_ = false;
    host_.setFloorsInput(true);
    host_.setCurFloor(nextFloor_);
    LogApp::getInstance().startTimer(std::string(FLOOR_NAME[static_cast<std::size_t>(nextFloor_)]) + TIMER);
    ZhiTi::open(nextFloor_ + 1);
}

}  // namespace hospital::ui::base
