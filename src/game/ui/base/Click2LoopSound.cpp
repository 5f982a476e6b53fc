/*
 * After the base class has moved the prop on, starts or drops the sound by the frame now shown.
 */
#include "game/ui/base/Click2LoopSound.h"

#include "game/vo/ViewAndSound.h"

namespace hospital::ui::base {

void Click2LoopSound::handleClick() {
    Click2Loop::handleClick();
    if (currentFrame() == 2) {
        vo::ViewAndSound::getInstance().addItem(self(), sound_, key_);
    } else {
        vo::ViewAndSound::getInstance().removeItem(key_);
    }
}

}  // namespace hospital::ui::base
