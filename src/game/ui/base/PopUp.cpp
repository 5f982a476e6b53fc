/*
 * Shifts a layout by half the spare viewport size on each axis.
 */
#include "game/ui/base/PopUp.h"

#include "game/controller/ScreenSolution.h"
#include "runtime/display/container.h"

namespace hospital::ui::base {

void centreDesignArea(rt::DisplayObject& popUp) {
    const rt::DisplayObjectContainer* parent = popUp.parent();
    if (!parent) return;
    rt::Rect view = controller::ScreenSolution::getInstance().getViewport(*parent);
    // A view 2120 wide starting at x = -100 gives x = 0; a narrower view than 1920 makes the shift
    // negative.
    popUp.setPosition(view.x + (view.width - 1920) * 0.5, view.y + (view.height - 1080) * 0.5);
}

}  // namespace hospital::ui::base
