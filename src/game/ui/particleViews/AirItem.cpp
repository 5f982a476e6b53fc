/*
 * Draws the puff once, in the constructor, around the shape's own origin.
 */
#include "game/ui/particleViews/AirItem.h"

namespace hospital::ui::particleViews {

AirItem::AirItem() {
    graphics().beginFill(0xFFFFFF, 0.7);
    graphics().drawCircle(0, 0, 30);
    graphics().endFill();
}

}  // namespace hospital::ui::particleViews
