#pragma once
// Until the shared hand-off lands: the same call, for the machines that hand
// an item straight into the child's drag. Stops the press, makes the item
// forget its pending motions and completion, and raises a bubbling
// "drag_start" from `from` (the item itself when null).
#include "game/MouseTouch.h"
#include "game/events/DragEvent.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/vo/TouchedPointItem.h"

namespace hospital::ui::base {

inline vo::TouchedPointItemPtr giveIntoDrag(rt::Event& press, rt::NodePtr view, rt::DisplayObject* from = nullptr,
                                            IDropHandler* lastHandler = nullptr) {
    press.stopImmediatePropagation();
    if (!view) return nullptr;
    if (auto* item = dynamic_cast<InteractiveObj*>(view.get())) {
        item->stopMove();
        item->moveCompleteCallback.reset();
    }
    auto record = std::make_shared<vo::TouchedPointItem>();
    record->view = view;
    record->touchedId = MouseTouch::pointerId(press);
    record->curPoint = MouseTouch::stagePoint(press);
    if (const rt::DisplayObjectContainer* parent = view->parent())
        record->touchedPoint = parent->globalToLocal(record->curPoint);
    events::DragEvent drag(events::DragEvent::DRAG_START, lastHandler, record);
    (from ? *from : *view).dispatchEvent(drag);
    return record;
}

}  // namespace hospital::ui::base
