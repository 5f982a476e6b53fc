/*
 * Hooks the final frame by totalFrames(), so subclasses of differing lengths need only an owner
 * frame.
 */
#include "game/clips/ReturnClip.h"

namespace hospital::clips {

void ReturnClip::onConstructed() { addFrameScript(totalFrames(), [this] { onLastFrame(); }); }

void ReturnClip::onLastFrame() {
    stop();
    if (auto* owner = dynamic_cast<rt::MovieClip*>(parent())) owner->gotoAndStop(ownerFrame_);
}

}  // namespace hospital::clips
