#pragma once
// The record of one drag: who is dragged, by which finger, from where. The
// giver of a drag fills it in before raising "drag_start"; the game screen
// rewrites curPoint and touchedPoint while it drags the view. A record made
// for a hand-back carries only the view.
#include <memory>

#include "game/vo/Constant.h"
#include "runtime/base/value.h"

namespace hospital::vo {

struct TouchedPointItem {
    // At the drag start: the touch's stage point. While dragged: the finger's offset from the view.
    rt::Point curPoint;
    // The press point in the giver's coordinates; while dragged: the view's place in the drag layer.
    rt::Point touchedPoint;
    // The finger's touch point id, or Constant::DEFAULT_TOUCHED_ID for the mouse.
    int touchedId = Constant::DEFAULT_TOUCHED_ID;
    // The dragged thing.
    rt::NodePtr view;
    // A free slot.
    rt::Value extraData;
};

using TouchedPointItemPtr = std::shared_ptr<TouchedPointItem>;

}  // namespace hospital::vo
