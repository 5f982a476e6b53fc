/*
 * Turns a press on one object into a running drag of another, by building the drag record by hand
 * and sending it out in a drag-start event; the caller gets that same record back.
 */
#include "game/ui/base/DragHandOff.h"

#include "game/MouseTouch.h"
#include "game/events/DragEvent.h"
#include "game/ui/base/InteractiveObj.h"
#include "runtime/display/display_object.h"

namespace hospital::ui::base {

vo::TouchedPointItemPtr handItemIntoDrag(rt::Event& press, rt::NodePtr view, rt::DisplayObject* from,
                                         IDropHandler* lastHandler) {
    press.stopImmediatePropagation();
    // The press is already stopped here, so a null view still swallows it.
    if (!view) return nullptr;
    if (auto* item = dynamic_cast<InteractiveObj*>(view.get())) item->forgetMoves();
    auto record = std::make_shared<vo::TouchedPointItem>();
    record->view = view;
    record->touchedId = MouseTouch::pointerId(press);
    record->curPoint = MouseTouch::stagePoint(press);
    // Converted before the dispatch, since a listener may give the view another parent.
    if (const rt::DisplayObjectContainer* parent = view->parent()) record->touchedPoint = parent->globalToLocal(record->curPoint);
    events::DragEvent drag(events::DragEvent::DRAG_START, lastHandler, record);
    (from ? *from : *view).dispatchEvent(drag);
    return record;
}

}  // namespace hospital::ui::base
