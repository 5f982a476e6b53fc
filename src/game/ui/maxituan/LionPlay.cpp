/*
 * Plays one shared lion clip again and again. The frame scripts set up once in onConstructed drive
 * each showing: frame 11 starts swallowing presses, and the last frame undoes that and takes the
 * clip off its layer.
 */
#include "game/ui/maxituan/LionPlay.h"

#include "game/Linkage.h"
#include "game/MouseTouch.h"
#include "game/ui/base/PopUp.h"
#include "runtime/display/container.h"
#include "runtime/display/pointer.h"

namespace hospital::ui::maxituan {

std::shared_ptr<LionPlay> LionPlay::getInstance() {
    // The static pointer keeps the clip alive after onEnd removes it from its parent, so the next
    // showing reuses it.
    static std::shared_ptr<LionPlay> instance = makeLinked<LionPlay>(CLASS_NAME);
    return instance;
}

void LionPlay::onConstructed() {
    gotoAndStop(totalFrames());
    addFrameScript(BLOCKING_FRAME, [this] {
        MouseTouch::addEventListener(*this, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &LionPlay::onDown));
    });
    addFrameScript(totalFrames(), [this] { onEnd(); });
}

void LionPlay::show() {
    base::centreDesignArea(*this);
    gotoAndPlay(1);
}

void LionPlay::onDown(rt::Event& event) { event.stopPropagation(); }

void LionPlay::onEnd() {
    gotoAndStop(totalFrames());
    MouseTouch::removeEventListener(*this, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &LionPlay::onDown));
    if (rt::DisplayObjectContainer* layer = parent()) layer->removeChild(this);
}

}  // namespace hospital::ui::maxituan
