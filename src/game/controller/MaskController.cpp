/*
 * Sets up a transition between two views and tears it down; the subclass's start() does what lies
 * between.
 */
#include "game/controller/MaskController.h"

#include "runtime/display/stage.h"

namespace hospital::controller {

MaskController::MaskController(rt::NodePtr current, rt::NodePtr next)
    : curView(std::move(current)), nextView(std::move(next)) {
    // The layer must join the tree first, since stage() and globalToLocal() below depend on its
    // place there.
    if (rt::DisplayObjectContainer* parent = curView ? curView->parent() : nullptr) parent->addChild(maskContainer);
    if (const rt::Stage* stage = maskContainer->stage()) {
        const rt::Point topLeft = maskContainer->globalToLocal({0, 0});
        const rt::Point bottomRight =
            maskContainer->globalToLocal({double(stage->stageWidth()), double(stage->stageHeight())});
        // Under a parent at the origin scaled by 0.5, a 1920 by 1080 stage gives 3840 by 2160.
        viewRect = {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    }
}

void MaskController::destroy() {
    curView.reset();
    nextView.reset();
}

void MaskController::maskComplete() {
    for (const rt::NodePtr& view : {curView, nextView})
        if (view) view->setMask(nullptr);
    maskContainer->removeFromParent();
    // Sent last, so listeners find the masks cleared and the layer gone.
    rt::Event complete(MASK_COMPLETE);
    dispatchEvent(complete);
}

}  // namespace hospital::controller
