#include "game/clips/XRayScan.h"

#include "runtime/display/event.h"

namespace hospital::clips {

void XRayScan::onConstructed() {
    rt::MovieClip::onConstructed();
    addFrameScript(END_FRAME, [this] { onEnd(); });
}

void XRayScan::onEnd() {
    stop();
    // The booth sends its operator back to rest, which lets this clip go: keep it until the event is out.
    rt::NodePtr keep = self();
    rt::Event done(COMPLETE, true);
    dispatchEvent(done);
}

}  // namespace hospital::clips
