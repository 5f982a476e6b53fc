/*
 * Runs the water by sliding a mask between two states. A click flips the tap's frame, the one
 * record of on or off, and joins the frame clock if needed. Every tick reads that frame afresh, so
 * a click halfway turns the mask round where it stands. On arrival the sink leaves the clock.
 */
#include "game/ui/base/Sink.h"

#include "game/Log.h"
#include "game/MouseTouch.h"
#include "game/core/Ticker.h"
#include "game/vo/ViewAndSound.h"
#include "runtime/display/pointer.h"

namespace hospital::ui::base {

Sink::Sink(MaskState initProps, MaskState endProps, std::string soundKey)
    : initProps_(initProps), endProps_(endProps), idx_(std::move(soundKey)) {}

Sink::~Sink() {
    if (ticking_) core::Ticker::getInstance().removeListener(rt::bind(this, &Sink::doTick));
    if (shuiGuan_) MouseTouch::removeEventListener(*shuiGuan_, rt::MouseEvent::CLICK, rt::bind(this, &Sink::onShuiGuanClick));
}

void Sink::onConstructed() {
    rt::MovieClip::onConstructed();
    shuiGuan_ = getChildByNameAs<rt::MovieClip>("shuiGuan");
    water_ = getChildByName("water");
    if (water_ && water_->asContainer()) mask_ = water_->asContainer()->getChildByName("maskView");
    // Without both clips no click listener is added, so the click and tick code can rely on them.
    if (!shuiGuan_ || !mask_) {
        log(this, "no tap shuiGuan or mask water.maskView");
        return;
    }
    shuiGuan_->gotoAndStop(1);
    mask_->setY(initProps_.y);
    mask_->setScaleY(initProps_.scaleY);
    water_->setMask(mask_);
    MouseTouch::addEventListener(*shuiGuan_, rt::MouseEvent::CLICK, rt::bind(this, &Sink::onShuiGuanClick));
}

bool Sink::isOn() const { return shuiGuan_ && shuiGuan_->currentFrame() == 2; }

void Sink::onShuiGuanClick(rt::Event&) {
    shuiGuan_->gotoAndStop(3 - shuiGuan_->currentFrame());
    if (!ticking_) {
        ticking_ = true;
        core::Ticker::getInstance().addListener(rt::bind(this, &Sink::doTick));
    }
    // Starting and stopping must use the same key, so change it only while the tap is off.
    if (isOn()) vo::ViewAndSound::getInstance().addItem(self(), SOUND, idx_);
    else vo::ViewAndSound::getInstance().removeItemById(idx_);
}

void Sink::doTick(const rt::RecordPtr&) {
    const MaskState& from = isOn() ? initProps_ : endProps_;
    const MaskState& to = isOn() ? endProps_ : initProps_;
    double step = to.y > from.y ? 1 : -1;
    double y = mask_->y() + step;
    bool arrived = step > 0 ? y >= to.y : y <= to.y;
    // A whole step can overshoot a fractional end: 10.5 towards 11 gives 11.5, set back to 11.
    if (arrived) y = to.y;
    mask_->setY(y);
    double span = endProps_.y - initProps_.y;
    // t is the share of the way done: from y 100, scale 1 to y 40, scale 0.5, a mask at 70 has t =
    // -30 / -60 = 0.5 and scale 0.75.
    double t = span != 0 ? (y - initProps_.y) / span : 1;
    mask_->setScaleY(initProps_.scaleY + t * (endProps_.scaleY - initProps_.scaleY));
    if (arrived) {
        ticking_ = false;
        core::Ticker::getInstance().removeListener(rt::bind(this, &Sink::doTick));
    }
}

}  // namespace hospital::ui::base
