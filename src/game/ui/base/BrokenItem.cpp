/*
 * Empties `view` before sending the intact item back, so a repeated call cannot return it twice.
 */
#include "game/ui/base/BrokenItem.h"

namespace hospital::ui::base {

void BrokenItem::reborn() {
    rt::NodePtr keep = self();
    removeFromParent();
    if (std::shared_ptr<InteractiveObj> intact = std::exchange(view, nullptr)) intact->reborn();
    destroy();
}

}  // namespace hospital::ui::base
