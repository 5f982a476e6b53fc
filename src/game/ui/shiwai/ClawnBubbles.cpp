#include "game/ui/shiwai/ClawnBubbles.h"

#include "game/vo/Constant.h"

namespace hospital::ui::shiwai {

ClawnBubbles::ClawnBubbles()
    : SlotStand({"b0", "b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8"}, "ui.shiwai.Bubble", {-43, 83, 76, 150},
                vo::Constant::TYPE_BUBBLE) {}

}  // namespace hospital::ui::shiwai
