/*
 * Runs a shower stall with three parts: standing persons, a curtain drawn by one finger, and a
 * water button. A press on the cloth opens a hold, touchInfo_, and attaches stage and ticker
 * listeners; moves change the curtain's scale and x together, and letGo undoes it all on release
 * or destruction. The curtain's scale in turn decides whether a person may be dropped in. The
 * water button works apart from the hold.
 */
#include "game/ui/muyingshi/YuLianC.h"

#include <algorithm>

#include "game/Log.h"
#include "game/MouseTouch.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Ticker.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/vo/Constant.h"
#include "game/vo/ViewAndSound.h"
#include "runtime/base/clock.h"
#include "runtime/display/movie_clip.h"
#include "runtime/display/pointer.h"
#include "runtime/display/stage.h"

namespace hospital::ui::muyingshi {

using controller::sound::SoundCtrller;

YuLianC::YuLianC() { acceptableList.push_back(vo::Constant::TYPE_PERSON); }

YuLianC::~YuLianC() {
    // A hold still open here has listeners on the stage and the ticker, which must not outlive the
    // stall.
    if (touchInfo_) letGo();
}

void YuLianC::onConstructed() {
    OccupantHolder::onConstructed();
    lian_ = getChildByName("lian");
    if (lian_) {
        if (auto clip = rt::nodeAs<rt::MovieClip>(lian_)) clip->gotoAndStop(1);
        lian_->setScaleX(OPEN_SCALE);
        lian_->setX(OPEN_X);
        MouseTouch::addEventListener(*lian_, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &YuLianC::onCurtainDown));
    } else {
        log(this, "no curtain");
    }
    if (auto button = getChildByNameAs<rt::MovieClip>("btnShower")) {
        button->gotoAndStop(1);
        MouseTouch::addEventListener(*button, rt::MouseEvent::CLICK, rt::bind(this, &YuLianC::onShowerTap));
    }
    // Added at index 1, low in the child order, so the persons are drawn behind the curtain.
    container_ = addLayer("container", 0, 0, false, 1);
}

bool YuLianC::canAcceptItem(const vo::TouchedPointItem& item) {
    // The limit itself still lets a person in, and a stall without a curtain is never closed.
    // There is no upper bound on how high the item is let go.
    if (!item.view || (lian_ && lian_->scaleX() > REFUSING_SCALE)) return false;
    rt::Point o = originIn(*item.view, *this);
    return -85 < o.x && o.x < 55 && o.y < 242;
}

void YuLianC::handleDrop(const vo::TouchedPointItem& item) {
    if (base::InteractiveObj* person = take(item.view, *container_)) person->moveTo(person->x(), FLOOR_Y);
}

// --- the curtain

void YuLianC::onCurtainDown(rt::Event& event) {
    // While one finger holds the curtain, further presses are ignored, so the listeners are
    // attached once per hold.
    if (touchInfo_ || !lian_) return;
    event.stopImmediatePropagation();
    touchInfo_ = TouchInfo{MouseTouch::pointerId(event), globalToLocal(MouseTouch::stagePoint(event)).x};
    if (rt::Stage* s = stage()) {
        MouseTouch::addEventListener(*s, rt::MouseEvent::MOUSE_MOVE, rt::bind(this, &YuLianC::onStageMove));
        MouseTouch::addEventListener(*s, rt::MouseEvent::MOUSE_UP, rt::bind(this, &YuLianC::onStageUp));
        // Kept so that letGo detaches from the very stage used here, even if the stall has left
        // it; being weak, it doesn't keep the stage alive.
        listeningStage_ = s->self();
    }
    isSoundOn_ = false;
    // Zero means not moved yet, so a press alone makes no sound.
    lastStamp_ = 0;
    core::Ticker::getInstance().addListener(rt::bind(this, &YuLianC::onSoundCheck));
}

void YuLianC::onStageMove(rt::Event& event) {
    if (!touchInfo_ || MouseTouch::pointerId(event) != touchInfo_->id || !lian_) return;
    lastStamp_ = rt::clock::now();
    double x = globalToLocal(MouseTouch::stagePoint(event)).x;
    // A pull of 159 px adds 0.5. The way from open to closed is 0.6 of the scale, so about 191 px
    // of finger.
    double scale = std::clamp(lian_->scaleX() + (x - touchInfo_->lastX) / PULL_WIDTH, OPEN_SCALE, CLOSED_SCALE);
    lian_->setScaleX(scale);
    // x runs in step with the scale: 0.7 is halfway from 0.4 to 1, which gives -76, halfway from
    // -124 to -28.
    lian_->setX(OPEN_X + (scale - OPEN_SCALE) / (CLOSED_SCALE - OPEN_SCALE) * (CLOSED_X - OPEN_X));
    touchInfo_->lastX = x;
}

void YuLianC::onSoundCheck(const rt::RecordPtr&) {
    // Checked on the ticker because a resting finger sends no move events, so onStageMove couldn't
    // notice the silence. isSoundOn_ limits the start and stop calls to the changes.
    bool moved = lastStamp_ != 0 && rt::clock::now() - lastStamp_ < QUIET_MS;
    if (moved && !isSoundOn_) {
        SoundCtrller::getInstance().showFx(CURTAIN_SOUND, 0);
        isSoundOn_ = true;
    } else if (!moved && isSoundOn_) {
        SoundCtrller::getInstance().stopFx(CURTAIN_SOUND);
        isSoundOn_ = false;
    }
}

void YuLianC::onStageUp(rt::Event& event) {
    if (!touchInfo_ || MouseTouch::pointerId(event) != touchInfo_->id) return;
    letGo();
}

void YuLianC::letGo() {
    if (rt::NodePtr s = listeningStage_.lock()) {
        MouseTouch::removeEventListener(*s, rt::MouseEvent::MOUSE_MOVE, rt::bind(this, &YuLianC::onStageMove));
        MouseTouch::removeEventListener(*s, rt::MouseEvent::MOUSE_UP, rt::bind(this, &YuLianC::onStageUp));
    }
    listeningStage_.reset();
    touchInfo_.reset();
    SoundCtrller::getInstance().stopFx(CURTAIN_SOUND);
    isSoundOn_ = false;
    core::Ticker::getInstance().removeListener(rt::bind(this, &YuLianC::onSoundCheck));
}

// --- the water

void YuLianC::onShowerTap(rt::Event& event) {
    auto* button = dynamic_cast<rt::MovieClip*>(event.currentTarget());
    if (!button) return;
    // 3 minus the frame swaps 1 and 2, so the button's frame is itself the on/off state.
    button->gotoAndStop(3 - button->currentFrame());
    if (button->currentFrame() == 2)
        vo::ViewAndSound::getInstance().addItem(self(), SHOWER_SOUND, SHOWER_SOUND);
    else
        vo::ViewAndSound::getInstance().removeItem(SHOWER_SOUND);
}

}  // namespace hospital::ui::muyingshi
