/*
 * Turns a press on a drawn slot into a new item, and a returned item back into a visible slot. The
 * link between the two is a number: it ends both the slot's name and the item's class name, so
 * neither side stores a reference to the other. A slot's visibility is the stock count: hidden
 * means its item is out.
 */
#include "game/ui/base/SlotStand.h"

#include <cctype>

#include "game/Log.h"
#include "game/MouseTouch.h"
#include "game/events/DragEvent.h"
#include "game/ui/base/InteractiveObj.h"
#include "runtime/display/class_registry.h"
#include "runtime/display/pointer.h"

namespace hospital::ui::base {

SlotStand::SlotStand(std::vector<std::string> slots, std::string itemClass, rt::Rect returnArea, std::int32_t kind)
    : slots_(std::move(slots)), itemClass_(std::move(itemClass)), returnArea_(returnArea) {
    acceptableList.push_back(kind);
    // One listener object serves all the slots; onItemDown tells them apart by the event's current
    // target.
    pressListener_ = rt::EventListener(static_cast<const void*>(this), rt::CallbackKey::member(&SlotStand::onItemDown),
                                       [this](rt::Event& e) { onItemDown(e); });
}

void SlotStand::onConstructed() {
    DropContainer::onConstructed();
    for (const std::string& name : slots_) {
        if (rt::NodePtr slot = getChildByName(name)) MouseTouch::addEventListener(*slot, rt::MouseEvent::MOUSE_DOWN, pressListener_);
        else log(this, "no slot", name);
    }
}

void SlotStand::onItemDown(rt::Event& event) {
    // Stopped before the checks, so a press that yields no item goes no further either.
    event.stopImmediatePropagation();
    auto* slot = dynamic_cast<rt::DisplayObject*>(event.currentTarget());
    if (!slot || !slot->visible()) return;
    slot->setVisible(false);
    // Drops the slot's letter: "b3" gives "3", which is added to itemClass_. A slot name must have
    // at least one character, or substr(1) throws.
    std::string number = slot->name().substr(1);
    auto item = rt::nodeAs<InteractiveObj>(rt::ClassRegistry::instance().create(itemClass_ + number));
    if (!item) {
        log(this, "no item class", itemClass_ + number);
        slot->setVisible(true);
        return;
    }
    rt::Point stagePoint = MouseTouch::stagePoint(event);
    rt::Point local = globalToLocal(stagePoint);
    item->setPosition(local.x, local.y);
    // The item is placed and in the stand before its drag starts, so listeners find it at the
    // press point.
    addChild(item);
    auto record = std::make_shared<vo::TouchedPointItem>();
    record->view = item;
    record->touchedId = MouseTouch::pointerId(event);
    record->curPoint = stagePoint;
    record->touchedPoint = local;
    events::DragEvent drag(events::DragEvent::DRAG_START, nullptr, record);
    item->dispatchEvent(drag);
}

std::string SlotStand::targetNameOf(const rt::DisplayObject& item) const {
    std::string name = rt::ClassRegistry::instance().className(item);
    // Walks back over the digits at the end: with slots named like "b3", a class name ending in
    // "le12" gives "b12". A name without a final number, or a stand without slots, gives an empty
    // name.
    std::size_t digits = name.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
    if (digits == name.size() || slots_.empty()) return {};
    return slots_.front().substr(0, 1) + name.substr(digits);
}

bool SlotStand::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    if (needsEmptySlot()) {
        // A visible slot means the stand already has this item; a slot that cannot be found does
        // not block the return.
        rt::NodePtr slot = getChildByName(targetNameOf(*obj));
        if (slot && slot->visible()) return false;
    }
    return obj->getValidRect(*this).intersects(returnArea_);
}

void SlotStand::handleDrop(const vo::TouchedPointItem& item) {
    if (!item.view) return;
    item.view->setPosition(0, 0);
    if (rt::NodePtr slot = getChildByName(targetNameOf(*item.view))) slot->setVisible(true);
    item.view->removeFromParent();
    log(this, "handle drop");
}

}  // namespace hospital::ui::base
