#pragma once
// A transition from the screen that leaves (curView) to the one that comes
// (nextView). The fade layer (maskContainer) stands on top of the current
// view's parent; viewRect is the whole stage in its coordinates. A
// transition dispatches "MaskComplete" (not bubbling) on itself when it ends.
#include <memory>

#include "runtime/base/geom.h"
#include "runtime/display/container.h"

namespace hospital::controller {

class MaskController : public rt::EventDispatcher {
public:
    static constexpr const char* MASK_COMPLETE = "MaskComplete";

    MaskController(rt::NodePtr current, rt::NodePtr next);

    virtual void start() = 0;
    // Forgets both views.
    void destroy();

protected:
    // Clears the views' masks, removes the fade layer and dispatches "MaskComplete".
    void maskComplete();

    rt::NodePtr curView;
    rt::NodePtr nextView;
    std::shared_ptr<rt::Sprite> maskContainer = std::make_shared<rt::Sprite>();
    rt::Rect viewRect;
};

}  // namespace hospital::controller
