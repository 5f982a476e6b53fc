/*
 * Sells products by moving them from the showcase to the tray and hands them on from there to the
 * drag. A showcase press starts a chain of hop, dropItem and endSale, and `selling_` lists the
 * products in that chain so that a tray press passes them over. The list holds weak pointers and
 * so keeps no product alive.
 */
#include "game/ui/f1/AutoSaleMachine.h"

#include <algorithm>

#include "game/Log.h"
#include "game/MouseTouch.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/ui/base/DragHandOff.h"
#include "game/ui/base/InteractiveObj.h"
#include "runtime/display/pointer.h"
#include "runtime/tween/tween.h"

namespace hospital::ui::f1 {

AutoSaleMachine::~AutoSaleMachine() {
    if (objContainer_)
        MouseTouch::removeEventListener(*objContainer_, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &AutoSaleMachine::onObjDown));
    if (container_)
        MouseTouch::removeEventListener(*container_, rt::MouseEvent::MOUSE_DOWN,
                                        rt::bind(this, &AutoSaleMachine::onContainerDown));
}

void AutoSaleMachine::onConstructed() {
    rt::MovieClip::onConstructed();
    objContainer_ = getChildByName("objContainer");
    container_ = getChildByName("container");
    // Returns before any listener is added, so the press handlers can use both containers without
    // checking them.
    if (!objContainer_ || !objContainer_->asContainer() || !container_ || !container_->asContainer()) {
        log(this, "no showcase objContainer or tray container");
        return;
    }
    // With the children deaf to the pointer, the containers get the press and the handlers look up
    // the product by its bounds.
    objContainer_->asContainer()->setMouseChildren(false);
    container_->asContainer()->setMouseChildren(false);
    MouseTouch::addEventListener(*objContainer_, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &AutoSaleMachine::onObjDown));
    MouseTouch::addEventListener(*container_, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &AutoSaleMachine::onContainerDown));
}

bool AutoSaleMachine::isSelling(const base::InteractiveObj& product) const {
    return std::any_of(selling_.begin(), selling_.end(),
                       [&](const std::weak_ptr<base::InteractiveObj>& p) { return p.lock().get() == &product; });
}

void AutoSaleMachine::onObjDown(rt::Event& event) {
    event.stopImmediatePropagation();
    rt::Point at = MouseTouch::stagePoint(event);
    rt::DisplayObjectContainer* showcase = objContainer_->asContainer();
    std::shared_ptr<base::InteractiveObj> product;
    // Searches from the bottom child up and stops at the first visible hit.
    for (int i = 0; i < showcase->numChildren() && !product; ++i) {
        auto item = rt::nodeAs<base::InteractiveObj>(showcase->getChildAt(i));
        if (item && item->visible() && item->getBounds(nullptr).contains(at)) product = item;
    }
    if (!product) return;
    // Must come before the move, while the product still has its showcase place.
    product->createBornInfo();
    // Converts to the tray's coordinates so the product does not jump: x 20 with the showcase at
    // 100 and the tray at 60 becomes 60.
    product->setPosition(product->x() + objContainer_->x() - container_->x(),
                         product->y() + objContainer_->y() - container_->y());
    product->setRotation(90);
    container_->asContainer()->addChild(product);
    selling_.push_back(product);
    controller::sound::SoundCtrller::getInstance().showFx("FX_SELL_MACHINE");
    std::weak_ptr<base::InteractiveObj> weak = product;
    rt::Tween::to(product, 0.3, {{"y", product->y() - HOP}}, {.ease = rt::ease::linear, .onComplete = [this, weak] {
                                                                  if (auto p = weak.lock()) dropItem(p);
                                                              }});
}

void AutoSaleMachine::dropItem(const std::shared_ptr<base::InteractiveObj>& product) {
    // A product that left the tray during the hop is no longer the machine's to move, so its sale
    // just ends.
    if (product->parent() != container_.get()) {
        endSale(product.get());
        return;
    }
    // Measured in the machine's coordinates after the turn: a bottom at 180 falls 101 to reach row
    // 281. The raw pointer serves endSale for comparison only.
    double bottom = product->getBounds(this).bottom();
    const base::InteractiveObj* raw = product.get();
    product->moveBy(0, REST_ROW - bottom, [this, raw] { endSale(raw); }, self());
}

void AutoSaleMachine::endSale(const base::InteractiveObj* product) {
    selling_.erase(std::remove_if(selling_.begin(), selling_.end(),
                                  [&](const std::weak_ptr<base::InteractiveObj>& p) {
                                      // Entries whose product is gone are cleared out along the
                                      // way.
                                      auto locked = p.lock();
                                      return !locked || locked.get() == product;
                                  }),
                   selling_.end());
}

void AutoSaleMachine::onContainerDown(rt::Event& event) {
    rt::Point at = MouseTouch::stagePoint(event);
    // Above the tray's origin the press is left to other listeners, as propagation is not stopped
    // yet.
    if (container_->globalToLocal(at).y < 0) return;
    event.stopImmediatePropagation();
    rt::DisplayObjectContainer* tray = container_->asContainer();
    for (int i = tray->numChildren() - 1; i >= 0; --i) {
        auto item = rt::nodeAs<base::InteractiveObj>(tray->getChildAt(i));
        if (!item || !item->getBounds(nullptr).contains(at)) continue;
        // The search goes on, so a resting product beneath one still being sold can be taken.
        if (isSelling(*item)) continue;
        item->setRotation(0);
        base::handItemIntoDrag(event, item);
        return;
    }
}

}  // namespace hospital::ui::f1
