/*
 * Keeps one pop-up clip for the whole run and reuses it. Construction scales it, stops it and
 * hooks up the press; show() centres and restarts it, and a press rewinds it and takes it off its
 * layer.
 */
#include "game/ui/youleshi/MousePlay.h"

#include "game/Linkage.h"
#include "game/MouseTouch.h"
#include "game/ui/base/PopUp.h"
#include "runtime/display/container.h"
#include "runtime/display/pointer.h"

namespace hospital::ui::youleshi {

std::shared_ptr<MousePlay> MousePlay::getInstance() {
    static std::shared_ptr<MousePlay> instance = makeLinked<MousePlay>(CLASS_NAME);
    return instance;
}

void MousePlay::onConstructed() {
    gotoAndStop(1);
    setScaleX(SCALE);
    setScaleY(SCALE);
    MouseTouch::addEventListener(*this, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &MousePlay::onDown));
}

void MousePlay::show() {
    base::centreDesignArea(*this);
    gotoAndPlay(1);
}

void MousePlay::onDown(rt::Event& event) {
    event.stopPropagation();
    gotoAndStop(1);
    // The static pointer in getInstance() still owns the clip after its removal, so it can be
    // shown again.
    if (rt::DisplayObjectContainer* layer = parent()) layer->removeChild(this);
}

}  // namespace hospital::ui::youleshi
