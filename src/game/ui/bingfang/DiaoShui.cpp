/*
 * Maps a tap to a frame jump, ignoring frames other than 1 and 3.
 */
#include "game/ui/bingfang/DiaoShui.h"

namespace hospital::ui::bingfang {

void DiaoShui::handleClick() {
    if (currentFrame() == 1) {
        gotoAndStop(2);
    } else if (currentFrame() == 3) {
        gotoAndStop(1);
    }
}

}  // namespace hospital::ui::bingfang
