/*
 * Drives a bed clip and a screen clip together by frame scripts. The left button starts the slide
 * in, the script at BED_IN halts it, and slideOut jumps to the outward stretch, whose last frame
 * sends the bed back to BED_OUT. running_ is set at the start and cleared on that last frame, and
 * keeps new drops out in between. Over the same run a ticker listener looks for a bed standing in
 * with nobody aboard.
 */
#include "game/ui/shoushushi/HeCiGongZhenMachine.h"

#include "game/Log.h"
#include "game/MouseTouch.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Ticker.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/vo/Constant.h"
#include "runtime/display/pointer.h"

namespace hospital::ui::shoushushi {

using controller::sound::SoundCtrller;

HeCiGongZhenMachine::HeCiGongZhenMachine() { acceptableList.push_back(vo::Constant::TYPE_PERSON); }

// The ticker is a singleton and would keep a listener bound to this object, so it is taken off
// here; watch does nothing if none is registered.
HeCiGongZhenMachine::~HeCiGongZhenMachine() { watch(false); }

void HeCiGongZhenMachine::onConstructed() {
    OccupantHolder::onConstructed();
    bedClip_ = getChildByNameAs<rt::MovieClip>("personContainer");
    screen_ = getChildByNameAs<rt::MovieClip>("viewUI");
    if (screen_) {
        screen_->gotoAndStop(1);
        screen_->setVisible(false);
    } else {
        log(this, "no viewUI");
    }
    if (bedClip_) {
        bedClip_->gotoAndStop(BED_OUT);
        bedClip_->addFrameScript(BED_OUT, [this] { onBedOut(); });
        bedClip_->addFrameScript(BED_IN, [this] { onBedIn(); });
        bedClip_->addFrameScript(bedClip_->totalFrames(), [this] { onLastFrame(); });
    } else {
        log(this, "no personContainer");
    }
    if (!bedHolder()) log(this, "no bed holder personContainer.bed.container");
    for (auto [name, handler] : {std::pair{"leftBtn", &HeCiGongZhenMachine::onLeftDown},
                                 std::pair{"rightBtn", &HeCiGongZhenMachine::onRightDown}}) {
        if (rt::NodePtr button = getChildByName(name))
            MouseTouch::addEventListener(*button, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, handler));
        else
            log(this, "no button", name);
    }
}

rt::DisplayObjectContainer* HeCiGongZhenMachine::bedHolder() const {
    // Looked up afresh on each call; a missing link at any level ends in null, which callers must
    // test.
    auto bed = bedClip_ ? bedClip_->getChildByNameAs<rt::DisplayObjectContainer>("bed") : nullptr;
    auto holder = bed ? bed->getChildByNameAs<rt::DisplayObjectContainer>("container") : nullptr;
    return holder.get();
}

bool HeCiGongZhenMachine::hasPatient() const {
    rt::DisplayObjectContainer* holder = bedHolder();
    return holder && holder->numChildren() > 0;
}

bool HeCiGongZhenMachine::canAcceptItem(const vo::TouchedPointItem& item) {
    if (running_ || !item.view || !bedHolder()) return false;
    rt::Point o = originIn(*item.view, *this);
    // The bounds are strict: an origin at x 215 is refused, while 216 passes if y lies between 153
    // and 301.
    return 215 < o.x && o.x < 477 && 153 < o.y && o.y < 301;
}

void HeCiGongZhenMachine::handleDrop(const vo::TouchedPointItem& item) {
    rt::DisplayObjectContainer* holder = bedHolder();
    if (!holder || !dynamic_cast<base::InteractiveObj*>(item.view.get())) return;
    // Eviction comes before the take, so the newcomer is not among those pushed out.
    evict(*holder, EVICTION);
    take(item.view, *holder)->setPosition(SPOT.x, SPOT.y);
}

void HeCiGongZhenMachine::setTouchable(bool on) {
    if (rt::DisplayObjectContainer* holder = bedHolder()) holder->setMouseChildren(on);
}

void HeCiGongZhenMachine::onLeftDown(rt::Event& event) {
    // Past frame 1 the press does nothing here and is left to propagate.
    if (!hasPatient() || !bedClip_ || bedClip_->currentFrame() != BED_OUT) return;
    event.stopPropagation();
    bedClip_->play();
    if (screen_) {
        screen_->setVisible(true);
        screen_->play();
    }
    running_ = true;
    // The patient stays deaf to the mouse from here until onBedOut lifts the lock.
    setTouchable(false);
    SoundCtrller::getInstance().showFx(SOUND);
    watch(true);
}

void HeCiGongZhenMachine::onRightDown(rt::Event&) {
    // Not stopped: the press goes on to the place (its camera slide).
    if (hasPatient() && bedClip_ && bedClip_->currentFrame() == BED_IN) slideOut();
}

void HeCiGongZhenMachine::slideOut() {
    // From frame 121 this skips 122 to 149 and plays on to the last frame, where onLastFrame takes
    // over.
    bedClip_->gotoAndPlay(SLIDE_OUT);
    if (screen_) screen_->gotoAndPlay(SLIDE_OUT);
    SoundCtrller::getInstance().showFx(SOUND);
}

void HeCiGongZhenMachine::onBedOut() {
    bedClip_->stop();
    if (screen_) screen_->stop();
    setTouchable(true);
    SoundCtrller::getInstance().stopFx(SOUND);
    watch(false);
}

void HeCiGongZhenMachine::onBedIn() {
    if (rt::DisplayObjectContainer* holder = bedHolder(); holder && holder->numChildren() > 0)
        log(this, "in", holder->getChildAt(0)->name());
    bedClip_->stop();
    if (screen_) screen_->stop();
    SoundCtrller::getInstance().stopFx(SOUND);
}

void HeCiGongZhenMachine::onLastFrame() {
    if (rt::DisplayObjectContainer* holder = bedHolder(); holder && holder->numChildren() > 0)
        log(this, "out", holder->getChildAt(0)->name());
    // Lifting the touch lock, stopping the sound and ending the watch are left to the script on
    // BED_OUT, so this frame must lead there.
    bedClip_->gotoAndStop(BED_OUT);
    running_ = false;
}

void HeCiGongZhenMachine::watch(bool on) {
    // Repeated calls with the same value change nothing, so the listener is added once and removed
    // once.
    if (on == watching_) return;
    watching_ = on;
    if (on)
        core::Ticker::getInstance().addListener(rt::bind(this, &HeCiGongZhenMachine::onTick));
    else
        core::Ticker::getInstance().removeListener(rt::bind(this, &HeCiGongZhenMachine::onTick));
}

// Once slideOut has left BED_IN the test fails, so the later ticks of that slide do not restart
// it.
void HeCiGongZhenMachine::onTick(const rt::RecordPtr&) {
    // Nobody aboard a bed standing in: nothing could ever bring it out.
    if (bedClip_ && bedClip_->currentFrame() == BED_IN && !bedClip_->isPlaying() && !hasPatient()) slideOut();
}

}  // namespace hospital::ui::shoushushi
