/*
 * Lets the door's frame decide what the cubicle does: items are taken only at OPEN_FRAME, and
 * handleDrop() then divides them between the seat layer and the item layer. The lid's frame
 * decides whether a person can sit, and the seat layer's child count in turn holds the lid up.
 * There are no separate flags, so frame numbers and layer contents are the state to keep
 * consistent.
 */
#include "game/ui/f2/BathRoom.h"

#include <cmath>

#include "game/Log.h"
#include "game/LogApp.h"
#include "game/MouseTouch.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/vo/Constant.h"
#include "runtime/display/pointer.h"

namespace hospital::ui::f2 {

using vo::Constant;

BathRoom::BathRoom() {
    container_->setName("container");
    personContainer_->setName("personContainer");
    childContainers.push_back(personContainer_);
    childContainers.push_back(container_);
    disacceptableList.push_back(Constant::TYPE_DAN_JIA);
}

BathRoom::~BathRoom() {
    if (door_) MouseTouch::removeEventListener(*door_, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &BathRoom::onDoorClick));
    if (maTong_) MouseTouch::removeEventListener(*maTong_, rt::MouseEvent::CLICK, rt::bind(this, &BathRoom::onMaTongClick));
}

void BathRoom::onConstructed() {
    DropContainer::onConstructed();
    door_ = getChildByNameAs<rt::MovieClip>("door");
    maTong_ = getChildByNameAs<rt::MovieClip>("maTong");
    if (door_) {
        door_->gotoAndStop(SHUT_FRAME);
        // The frame scripts use a raw this, so they first check that the cubicle still lives; a
        // door that outlasts it then does nothing.
        std::weak_ptr<rt::DisplayObject> weak = self();
        door_->addFrameScript(SHUT_FRAME, [this, weak] {
            if (weak.lock()) doorClosed();
        });
        door_->addFrameScript(OPEN_FRAME, [this, weak] {
            if (weak.lock()) doorOpened();
        });
        MouseTouch::addEventListener(*door_, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &BathRoom::onDoorClick));
    } else {
        log(this, "no door");
    }
    // With five children the seat layer goes in at index 4; of the six there now, the item layer
    // goes in at 5, above the seat layer and below the old top child.
    addChildAt(personContainer_, std::max(0, numChildren() - 1));
    addChildAt(container_, std::max(0, numChildren() - 1));
    for (const char* name : {"coin_floor2", "lajitong"}) {
        if (rt::NodePtr part = getChildByName(name)) moveInto(*part, *container_);
        else log(this, "no", name);
    }
    if (maTong_) {
        maTong_->gotoAndStop(1);
        MouseTouch::addEventListener(*maTong_, rt::MouseEvent::CLICK, rt::bind(this, &BathRoom::onMaTongClick));
    } else {
        log(this, "no maTong");
    }
}

// Without this stop the door would play on from frame 1 and open again.
void BathRoom::doorClosed() { door_->stop(); }

void BathRoom::doorOpened() { door_->stop(); }

void BathRoom::onDoorClick(rt::Event& event) {
    if (door_->isPlaying()) return;
    int frame = door_->currentFrame();
    if (frame != SHUT_FRAME && frame != OPEN_FRAME) return;
    event.stopImmediatePropagation();
    controller::sound::SoundCtrller::getInstance().showFx(FX_DOOR);
    if (frame == SHUT_FRAME) LogApp::getInstance().logEvent(OPENED_EVENT);
    door_->play();
}

void BathRoom::onMaTongClick(rt::Event& /*event*/) {
    controller::sound::SoundCtrller::getInstance().showFx(FX_LID);
    if (maTong_->currentFrame() == 2) {
        // The tap still sounds, but the lid stays up while the seat is taken.
        if (personContainer_->numChildren() == 0) maTong_->gotoAndStop(1);
    } else {
        maTong_->gotoAndStop(2);
    }
}

rt::NodePtr BathRoom::sitter() const {
    return personContainer_->numChildren() > 0 ? personContainer_->getChildAt(0) : nullptr;
}

bool BathRoom::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<base::InteractiveObj*>(item.view.get());
    if (!obj || !door_ || door_->isPlaying() || door_->currentFrame() != OPEN_FRAME) return false;
    rt::Rect r = obj->getValidRect(*this);
    return r.left() > -274 && r.right() < 122 && r.bottom() < 290;
}

void BathRoom::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = rt::nodeAs<base::InteractiveObj>(item.view);
    if (!obj) return;
    rt::Point at = globalToLocal(stagePositionOf(*obj));
    bool lidUp = maTong_ && maTong_->currentFrame() == 2;
    // With the lid up, a person at (-120, 150) is 26 from the seat's x and so sits down by a move
    // of (-26, 2).
    if (obj->type == Constant::TYPE_PERSON && lidUp && std::abs(at.x - SEAT.x) < 50 && at.y < 190) {
        // The earlier sitter is sent off before the newcomer enters the layer, while child 0 can
        // only be the earlier one.
        if (auto old = rt::nodeAs<base::InteractiveObj>(sitter())) old->moveByAndRelease(EVICTION, nullptr);
        moveInto(*obj, *personContainer_);
        obj->moveBy(SEAT.x - at.x, SEAT.y - at.y);
        return;
    }
    moveInto(*obj, *container_);
    double bottom = obj->getValidRect(*this).bottom();
    // Items are only ever moved down: a bottom at 200 drops by 60, while one at 275 stays, since
    // anything above 290 is accepted.
    double dy = bottom < 260 ? 260 - bottom : 0;
    obj->moveBy(0, dy);
    vo::SortChildren::sort(*container_, *obj, rt::Point{0, dy});
}

}  // namespace hospital::ui::f2
