/*
 * Finds a room's child by name inside containerView, giving null without that container.
 */
#include "game/ui/stores/Store.h"

namespace hospital::ui::stores {

rt::NodePtr Store::inContainer(const std::string& name) const {
    auto box = getChildByNameAs<rt::DisplayObjectContainer>("containerView");
    return box ? box->getChildByName(name) : nullptr;
}

}  // namespace hospital::ui::stores
