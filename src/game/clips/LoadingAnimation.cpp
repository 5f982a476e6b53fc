/*
 * Stops before dispatching, so listeners to the event find the clip already halted.
 */
#include "game/clips/LoadingAnimation.h"

namespace hospital::clips {

void LoadingAnimation::onConstructed() {
    addFrameScript(LAST_FRAME, [this] {
        stop();
        rt::Event completed(LOAD_COMPLETED, true);
        dispatchEvent(completed);
    });
}

}  // namespace hospital::clips
