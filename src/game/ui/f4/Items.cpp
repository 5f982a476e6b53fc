#include "game/ui/f4/Items.h"

#include <cmath>

namespace hospital::ui::f4 {

void BengDaiWa::doAction(const rt::RecordPtr& action) {
    InteractiveObj::doAction(action);
    if (!action || action->string("type") != "inHand") return;
    // Mirrored for the right hand (its holder lies right of the character's
    // middle), at the size the hand gave it.
    rt::DisplayObjectContainer* hand = parent();
    double size = std::abs(scaleY());
    setScaleX(hand && hand->x() < 0 ? size : -size);
}

}  // namespace hospital::ui::f4
