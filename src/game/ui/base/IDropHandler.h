#pragma once
// A drop target. The floor surface asks its targets findHandler, top-most
// first, and gives the item to the first answer's handleDrop.
#include "game/vo/TouchedPointItem.h"

namespace hospital::ui::base {

class IDropHandler {
public:
    virtual ~IDropHandler() = default;

    // The target, or a target nested in it, that takes the dragged thing; null
    // when none does. `lastHandler` (the holder that just let the item go)
    // does not take it back itself.
    virtual IDropHandler* findHandler(const vo::TouchedPointItem& item, IDropHandler* lastHandler = nullptr) = 0;
    // Takes the dragged thing.
    virtual void handleDrop(const vo::TouchedPointItem& item) = 0;
    // The thing is dragged over the target.
    virtual void handleEnter(const vo::TouchedPointItem& item) = 0;

    // Whether bubbles and balloons may be given to this target: only
    // characters and the two stands that hand them out answer true.
    virtual bool takesFloaters() const { return false; }
};

}  // namespace hospital::ui::base
