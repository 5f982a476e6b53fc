#pragma once
// The clown with soap bubbles: slots b0 to b8 hand out "ui.shiwai.Bubble0" to
// "ui.shiwai.Bubble8"; a bubble let go over (-43, 83, 76, 150) comes back.
#include "game/ui/base/SlotStand.h"

namespace hospital::ui::shiwai {

class ClawnBubbles : public base::SlotStand {
public:
    static constexpr const char* CLASS_NAME = "ui.shiwai.ClawnBubbles";
    ClawnBubbles();

protected:
    bool needsEmptySlot() const override { return false; }
    // Traces the bubble's rectangle and the outcome.
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
};

}  // namespace hospital::ui::shiwai
