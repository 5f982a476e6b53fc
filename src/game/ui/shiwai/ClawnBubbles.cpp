/*
 * Sets up a stand of nine named slots and logs each acceptance test, while SlotStand alone decides
 * the outcome.
 */
#include "game/ui/shiwai/ClawnBubbles.h"

#include "game/Log.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/vo/Constant.h"

namespace hospital::ui::shiwai {

ClawnBubbles::ClawnBubbles()
    : SlotStand({"b0", "b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8"}, "ui.shiwai.Bubble", {-43, 83, 76, 150},
                vo::Constant::TYPE_BUBBLE) {}

}  // namespace hospital::ui::shiwai

namespace hospital::ui::shiwai {

bool ClawnBubbles::canAcceptItem(const vo::TouchedPointItem& item) {
    bool taken = SlotStand::canAcceptItem(item);
    // A view that is not an InteractiveObj casts to null, so just the log line is skipped and the
    // answer stands.
    if (auto* bubble = dynamic_cast<base::InteractiveObj*>(item.view.get())) {
        rt::Rect r = bubble->getValidRect(*this);
        log(this, "bubble", r.x, r.y, r.width, r.height, "taken", taken);
    }
    return taken;
}

}  // namespace hospital::ui::shiwai
