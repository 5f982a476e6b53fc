/*
 * Runs the baby's moods as a small state machine in which setStatus picks the picture frame and
 * the sound. A bottle leads to EAT, and a short tap or the mood timer to HAPPY or SAD. The
 * animation's closing event bubbles up from the picture and returns the baby to NORMAL, the one
 * mood in which a tap counts.
 */
#include "game/ui/muyingshi/Baby.h"

#include <cmath>

#include "game/Log.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Ticker.h"
#include "game/ui/base/RubbishBin.h"
#include "game/vo/Constant.h"
#include "runtime/base/clock.h"
#include "runtime/base/random.h"

namespace hospital::ui::muyingshi {

using vo::Constant;

Baby::Baby()
    : tick_(static_cast<const void*>(this), rt::CallbackKey::member(&Baby::onTick),
            [this](const rt::RecordPtr& tick) { onTick(tick); }) {
    type = Constant::TYPE_BABY;
    acceptableList = {Constant::TYPE_NAI_PING};
    addEventListener(BABY_COMPLETE, rt::bind(this, &Baby::onComplete));
}

// The ticker's callback captures this, so it must be unregistered before the baby goes.
Baby::~Baby() { stopMoodTimer(); }

void Baby::onConstructed() {
    InteractiveContainer::onConstructed();
    if (numChildren() > 0) personView_ = rt::nodeAs<rt::MovieClip>(getChildAt(0));
    if (numChildren() > 1) waterView_ = getChildAt(1);
    if (waterView_) waterView_->setVisible(false);
    // status_ starts at 0, so this first call passes the equality test and sets the frame.
    setStatus(NORMAL);
}

void Baby::setStatus(int status) {
    if (status == status_) return;
    status_ = status;
    stopMoodTimer();
    // Moods and frames are numbered differently: EAT is 3 but frame 2, SAD is 6 but frame 4. A
    // status outside these four gives 0 and leaves the picture as it is.
    int frame = status == NORMAL ? 1 : status == EAT ? 2 : status == HAPPY ? 3 : status == SAD ? 4 : 0;
    if (status == HAPPY && isInView()) controller::sound::SoundCtrller::getInstance().showFx("FX_BABY_HAPPY");
    if (personView_ && frame) personView_->gotoAndStop(frame);
}

bool Baby::isWet() const { return waterView_ && waterView_->visible(); }

void Baby::onComplete(rt::Event&) { setStatus(NORMAL); }

// A draw of 0.85 exceeds 0.8 and gives SAD; 0.3 gives HAPPY.
void Baby::laughOrCry() { setStatus(rt::random::next() > 1 - SAD_CHANCE ? SAD : HAPPY); }

bool Baby::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* bottle = dynamic_cast<base::InteractiveObj*>(item.view.get());
    if (!bottle) return false;
    // A bottle with nowhere to go back to would be left in the finger's layer.
    if (base::RubbishBin::staysInside(*bottle)) {
        log(this, "bottle without a birthplace");
        return false;
    }
    return bottle->getValidRect(*this).intersects(MOUTH_AREA);
}

void Baby::handleDrop(const vo::TouchedPointItem& item) {
    auto* bottle = dynamic_cast<base::InteractiveObj*>(item.view.get());
    if (!bottle) return;
    bottle->reborn();
    setStatus(EAT);
}

void Baby::onDown(rt::Event& event) {
    // Read before the base class handles the press, so it tells of an earlier finger and not of
    // this one.
    bool held = isDragged();  // a second finger starts no drag and no tap
    InteractiveContainer::onDown(event);
    // By now the game screen holds the baby in its drag layer.
    if (!held) press_ = Press{rt::clock::now(), stagePositionOf(*this)};
}

void Baby::doAction(const rt::RecordPtr& action) {
    InteractiveContainer::doAction(action);
    if (!action) return;
    const std::string kind = action->string("type");
    if (kind == "InWater") {
        if (waterView_) waterView_->setVisible(true);
    } else if (kind == "SELECTED") {
        if (waterView_) waterView_->setVisible(false);
    } else if (kind == "RELEASED" || kind == "DragStop") {
        // Should both actions follow one press, the second finds the baby no longer NORMAL and
        // draws no second mood.
        if (!press_ || status_ != NORMAL) return;
        rt::Point at = stagePositionOf(*this);
        bool quick = rt::clock::now() - press_->stamp < TAP_MS;
        // Compared on the stage, because the baby may change parents during a drag. A move of 60
        // by 70 is about 92 and still a tap; 60 by 80 is exactly 100 and is not.
        bool still = std::hypot(at.x - press_->pt.x, at.y - press_->pt.y) < TAP_SLOP;
        if (quick && still) laughOrCry();
    }
}

void Baby::startMoodTimer(double seconds) {
    // A call while the timer runs only replaces the time left, without a second listener.
    times_ = seconds;
    if (timing_) return;
    core::Ticker::getInstance().addListener(tick_);
    timing_ = true;
}

void Baby::stopMoodTimer() {
    if (!timing_) return;
    core::Ticker::getInstance().removeListener(tick_);
    timing_ = false;
}

void Baby::onTick(const rt::RecordPtr& tick) {
    // dt is in milliseconds: 2 s left and a dt of 500 leave 1.5. A null tick takes nothing off.
    times_ -= (tick ? tick->number("dt") : 0) / 1000;
    if (times_ > 0) return;
    // Needed although setStatus stops the timer too: when the draw repeats the present mood,
    // setStatus returns early and the timer would fire again on every tick.
    stopMoodTimer();
    laughOrCry();
}

void BabyMood::onConstructed() {
    rt::MovieClip::onConstructed();
    addFrameScript(totalFrames(), [this] {
        stop();
        rt::Event done(Baby::BABY_COMPLETE, true);
        dispatchEvent(done);
    });
}

}  // namespace hospital::ui::muyingshi
