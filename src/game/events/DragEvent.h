#pragma once
// The drag protocol's event: "drag_start" (a drag begins for the record's
// view; the game screen takes it into its drag layer) and "drag_drop" (code
// let an item go; the game screen has the surface place it again, where
// `lastHandler` does not take it back). Bubbling, not cancelable, unless the
// sender says otherwise. The last handler is held weakly: a holder that is
// gone by the time the event is read is no last handler.
#include <memory>
#include <string>

#include "game/vo/TouchedPointItem.h"
#include "runtime/display/event.h"

namespace hospital::ui::base {
class IDropHandler;
}

namespace hospital::events {

class DragEvent : public rt::Event {
public:
    static constexpr const char* DRAG_START = "drag_start";
    static constexpr const char* DRAG_DROP = "drag_drop";

    DragEvent(std::string type, ui::base::IDropHandler* lastHandler, vo::TouchedPointItemPtr touchedPointItem,
              bool bubbles = true, bool cancelable = false);

    std::unique_ptr<rt::Event> clone() const override;
    std::string toString() const override { return describe("DragEvent"); }

    // The holder that must not take the item back, or null.
    ui::base::IDropHandler* lastHandler() const;
    const vo::TouchedPointItemPtr& touchedPointItem() const { return touchedPointItem_; }

private:
    std::weak_ptr<rt::EventDispatcher> lastHandlerNode_;
    ui::base::IDropHandler* lastHandler_ = nullptr;  // valid while the node lives
    vo::TouchedPointItemPtr touchedPointItem_;
};

}  // namespace hospital::events
