/*
 * Runs one scan at a time as a chain of callbacks: a drop starts a walk, the end of the walk
 * starts the clips and the sound, and the scan's completion event frees the booth. The flag
 * running_ spans the whole chain and blocks further drops. The holder layer must exist before the
 * first drop, since the later steps use it unchecked.
 */
#include "game/ui/shoushushi/XRayMachine.h"

#include "game/Log.h"
#include "game/clips/XRayScan.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/vo/Constant.h"

namespace hospital::ui::shoushushi {

XRayMachine::XRayMachine() { acceptableList.push_back(vo::Constant::TYPE_PERSON); }

void XRayMachine::onConstructed() {
    OccupantHolder::onConstructed();
    operator_ = getChildByNameAs<rt::MovieClip>("xOperator");
    resultView_ = getChildByNameAs<rt::MovieClip>("xResultView");
    if (!operator_) log(this, "no xOperator");
    if (!resultView_) log(this, "no xResultView");
    show(operator_, 1);
    show(resultView_, 1);
    // Above the booth's back wall, below the rest of its drawing.
    holder_ = addLayer("container", 0, 0, true, 1);
    addEventListener(clips::XRayScan::COMPLETE, rt::bind(this, &XRayMachine::onComplete));
}

void XRayMachine::show(const std::shared_ptr<rt::MovieClip>& part, int frame) {
    if (part) part->gotoAndStop(frame);
}

bool XRayMachine::canAcceptItem(const vo::TouchedPointItem& item) {
    // There is no upper limit on the screen: an origin at y -500 passes, one at y 380 does not.
    if (running_ || !item.view) return false;
    rt::Point o = originIn(*item.view, *this);
    return -290 < o.x && o.x < -46 && o.y < 380;
}

void XRayMachine::handleDrop(const vo::TouchedPointItem& item) {
    if (!dynamic_cast<base::InteractiveObj*>(item.view.get())) return;
    evict(*holder_, EVICTION);
    // Set before the walk begins, so a second character cannot enter while the first is still on
    // its way.
    running_ = true;
    base::InteractiveObj* patient = take(item.view, *holder_);
    holder_->setMouseChildren(false);
    patient->moveTo(SPOT.x, SPOT.y, [this] { onWalkedIn(); }, self());
}

void XRayMachine::onWalkedIn() {
    show(operator_, 2);
    show(resultView_, 2);
    controller::sound::SoundCtrller::getInstance().showFx(SOUND);
}

// The one place that clears running_; until this event arrives the booth refuses everyone.
void XRayMachine::onComplete(rt::Event&) {
    // The newcomer is on top; a place's record may have left only a placeholder.
    if (holder_->numChildren() > 0)
        if (rt::NodePtr patient = holder_->getChildAt(holder_->numChildren() - 1); isPerson(patient.get()))
            log(this, "scanned", patient->name());
    show(operator_, 1);
    holder_->setMouseChildren(true);
    running_ = false;
}

}  // namespace hospital::ui::shoushushi
