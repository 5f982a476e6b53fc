/*
 * Adds the target to its own childContainers on the first search; the entry is weak, so it does
 * not keep the target alive.
 */
#include "game/ui/base/DropContainer.h"

namespace hospital::ui::base {

void DropContainer::beforeSearch() {
    if (listedSelf_) return;
    auto me = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(self());
    if (!me) return;
    bool listed = false;
    for (const auto& weak : childContainers) listed = listed || weak.lock() == me;
    if (!listed) childContainers.push_back(me);
    listedSelf_ = true;
}

}  // namespace hospital::ui::base
