/*
 * Puts a door in front of a Holder and keeps its state in the door's own frame: a click flips the
 * frame, and canAcceptItem reads it through isOpen. The settings decide at construction whether
 * the inner layer is moved and the shut door measured.
 */
#include "game/ui/base/DoorHolder.h"

#include "game/Log.h"
#include "game/MouseTouch.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/ui/base/InteractiveObj.h"
#include "runtime/display/pointer.h"

namespace hospital::ui::base {

ClickDoorHolder::ClickDoorHolder(Row row, Door door) : Holder(std::move(row)), settings_(std::move(door)) {}

ClickDoorHolder::~ClickDoorHolder() {
    if (door_) MouseTouch::removeEventListener(*door_, rt::MouseEvent::CLICK, rt::bind(this, &ClickDoorHolder::onDoorClick));
}

void ClickDoorHolder::onConstructed() {
    Holder::onConstructed();
    door_ = getChildByNameAs<rt::MovieClip>("door");
    if (!door_) {
        log(this, "no door");
        // Without a door isOpen stays false, so nothing is accepted.
        return;
    }
    door_->gotoAndStop(1);
    if (settings_.belowTop && numChildren() > 1) {
        rt::DisplayObjectContainer& inner = receiver();
        // With 5 children the layer goes to index 3, just under the topmost.
        if (inner.parent() == this) setChildIndex(&inner, numChildren() - 2);
    }
    // Measured after the door is set to frame 1, as the open frame may have other bounds.
    if (settings_.withinDoor) doorRect_ = door_->getBounds(this);
    MouseTouch::addEventListener(*door_, rt::MouseEvent::CLICK, rt::bind(this, &ClickDoorHolder::onDoorClick));
}

bool ClickDoorHolder::isOpen() const { return door_ && door_->currentFrame() == 2; }

void ClickDoorHolder::onDoorClick(rt::Event& /*event*/) {
    // 3 - 1 gives 2 and 3 - 2 gives 1.
    door_->gotoAndStop(3 - door_->currentFrame());
    if (!settings_.sound.empty()) controller::sound::SoundCtrller::getInstance().showFx(settings_.sound);
    doorMoved();
}

bool ClickDoorHolder::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj || !isOpen() || !row().box) return false;
    rt::Rect r = obj->getValidRect(*this);
    // An item that touches an edge of the door's bounds is refused.
    if (doorRect_ && !(r.left() > doorRect_->left() && r.right() < doorRect_->right() && r.top() > doorRect_->top() &&
                       r.bottom() < doorRect_->bottom()))
        return false;
    return row().box(r);
}

}  // namespace hospital::ui::base
