/*
 * Rings after the base click has run, because that click may change the frame tested.
 */
#include "game/ui/menzhen/Tel.h"

#include "game/controller/sound/SoundCtrller.h"

namespace hospital::ui::menzhen {

void Tel::handleClick() {
    Click2Play::handleClick();
    if (currentFrame() == 2) controller::sound::SoundCtrller::getInstance().showFx(FX_TEL);
}

}  // namespace hospital::ui::menzhen
