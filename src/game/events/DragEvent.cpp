/*
 * Carries a dragged item with the handler that last held it, kept as a raw interface pointer
 * beside a weak reference to its node, which decides whether the pointer may still be handed out.
 */
#include "game/events/DragEvent.h"

#include "game/ui/base/IDropHandler.h"

namespace hospital::events {

DragEvent::DragEvent(std::string type, ui::base::IDropHandler* lastHandler, vo::TouchedPointItemPtr touchedPointItem,
                     bool bubbles, bool cancelable)
    : rt::Event(std::move(type), bubbles, cancelable), touchedPointItem_(std::move(touchedPointItem)) {
    // A null handler, or one no shared pointer owns, counts as no last handler.
    if (auto* node = dynamic_cast<rt::EventDispatcher*>(lastHandler)) {
        lastHandlerNode_ = node->weak_from_this();
        if (!lastHandlerNode_.expired()) lastHandler_ = lastHandler;
    }
}

std::unique_ptr<rt::Event> DragEvent::clone() const {
    return std::make_unique<DragEvent>(type(), lastHandler(), touchedPointItem_, bubbles(), cancelable());
}

ui::base::IDropHandler* DragEvent::lastHandler() const { return lastHandlerNode_.expired() ? nullptr : lastHandler_; }

}  // namespace hospital::events
