/*
 * Opens and closes by toggling the container's visibility, which is also the only record of being
 * open. A press on the door or the inside overwrites touchInfo_, and isTap checks the release
 * against it before show is called. An accepted item is measured in c_, moved into it, settled by
 * the member's rule and then sorted among its neighbours.
 */
#include "game/ui/base/Fridge.h"

#include <cmath>

#include "game/Log.h"
#include "game/MouseTouch.h"
#include "game/controller/ScreenSolution.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/vo/Constant.h"
#include "game/vo/SortChildren.h"
#include "runtime/base/clock.h"
#include "runtime/display/pointer.h"

namespace hospital::ui::base {

Fridge::Fridge(box::Test takes, rest::Rule settle) : takes_(std::move(takes)), settle_(std::move(settle)) {
    // Joins TYPE_CART, which the DropTarget constructor has already put on the list.
    disacceptableList.push_back(vo::Constant::TYPE_PERSON);
}

Fridge::~Fridge() {
    if (door_) {
        MouseTouch::removeEventListener(*door_, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &Fridge::onDoorDown));
        MouseTouch::removeEventListener(*door_, rt::MouseEvent::MOUSE_UP, rt::bind(this, &Fridge::onDoorUp));
    }
    if (container_) {
        MouseTouch::removeEventListener(*container_, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &Fridge::onContainerDown));
        MouseTouch::removeEventListener(*container_, rt::MouseEvent::MOUSE_UP, rt::bind(this, &Fridge::onContainerUp));
    }
}

void Fridge::onConstructed() {
    DropContainer::onConstructed();
    door_ = getChildByName("door");
    container_ = getChildByNameAs<rt::DisplayObjectContainer>("container");
    if (container_) c_ = container_->getChildByNameAs<rt::DisplayObjectContainer>("c");
    // Without all three parts no listener is added, so the press and release handlers can use
    // door_ and container_ without testing them.
    if (!door_ || !container_ || !c_) {
        log(this, "needs door, container and container.c");
        return;
    }
    if (auto clip = rt::nodeAs<rt::MovieClip>(door_)) clip->gotoAndStop(1);
    container_->setVisible(false);
    MouseTouch::addEventListener(*door_, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &Fridge::onDoorDown));
    MouseTouch::addEventListener(*door_, rt::MouseEvent::MOUSE_UP, rt::bind(this, &Fridge::onDoorUp));
    MouseTouch::addEventListener(*container_, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &Fridge::onContainerDown));
    MouseTouch::addEventListener(*container_, rt::MouseEvent::MOUSE_UP, rt::bind(this, &Fridge::onContainerUp));
}

bool Fridge::isOpen() const { return container_ && container_->visible(); }

void Fridge::press(const rt::DisplayObject& target, const rt::Event& event) {
    touchInfo_ = TouchInfo{&target, MouseTouch::pointerId(event), MouseTouch::stagePoint(event), rt::clock::now()};
}

bool Fridge::isTap(const rt::DisplayObject& target, const rt::Event& event) const {
    // The stored target is only compared by address, so a press on the door does not match a
    // release over the inside.
    if (!touchInfo_ || touchInfo_->target != &target || touchInfo_->id != MouseTouch::pointerId(event)) return false;
    if (rt::clock::now() - touchInfo_->stamp > TAP_MS) return false;
    rt::Point at = MouseTouch::stagePoint(event);
    double scale = controller::ScreenSolution::getInstance().scale();
    // The slop is given in screen pixels but the points are in stage pixels, hence the division:
    // at scale 2 the release may lie 50 stage pixels away, at scale 0.5 it may lie 200. A scale of
    // zero or less counts as 1.
    return std::hypot(at.x - touchInfo_->pt.x, at.y - touchInfo_->pt.y) <= TAP_SLOP / (scale > 0 ? scale : 1);
}

void Fridge::onDoorDown(rt::Event& event) { press(*door_, event); }

void Fridge::onContainerDown(rt::Event& event) {
    if (container_->visible()) press(*container_, event);
}

void Fridge::onDoorUp(rt::Event& event) {
    if (isTap(*door_, event)) show(true);
}

void Fridge::onContainerUp(rt::Event& event) {
    if (isTap(*container_, event)) show(false);
}

void Fridge::show(bool inside) {
    container_->setVisible(inside);
    controller::sound::SoundCtrller::getInstance().showFx(FX_SWITCH_DOOR);
}

bool Fridge::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj || !isOpen()) return false;
    rt::Rect r = obj->getValidRect(*c_);
    // The width limit is inclusive and comes first: an item 250 wide still goes to takes_, while
    // one of 251 is refused without asking it.
    return r.width <= MAX_WIDTH && takes_(r);
}

void Fridge::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = rt::nodeAs<InteractiveObj>(item.view);
    if (!obj || !c_) return;
    moveInto(*obj, *c_);
    // Measured after the move, since the rule must start from where the item now stands in c_.
    rt::Point offset = settle_(obj->getValidRect(*c_));
    obj->moveBy(offset.x, offset.y);
    vo::SortChildren::sort(*c_, *obj, offset);
}

}  // namespace hospital::ui::base
