/*
 * Stops a newly built pill on its first kind's frame.
 */
#include "game/ui/shoushushi/Items.h"

namespace hospital::ui::shoushushi {

void Pill::onConstructed() {
    DisposableItem::onConstructed();
    gotoAndStop(1);
}

}  // namespace hospital::ui::shoushushi
