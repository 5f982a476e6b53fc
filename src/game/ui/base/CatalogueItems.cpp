/*
 * Gives items negative gravity and sets them upright on a SELECTED action, after the base has
 * handled it.
 */
#include "game/ui/base/CatalogueItems.h"

namespace hospital::ui::base {

FloatingItem::FloatingItem(std::int32_t kind) {
    type = kind;
    gravity = -1;
}

void FloatingItem::doAction(const rt::RecordPtr& action) {
    InteractiveObj::doAction(action);
    if (action && action->string("type") == "SELECTED") setRotation(0);
}

}  // namespace hospital::ui::base
