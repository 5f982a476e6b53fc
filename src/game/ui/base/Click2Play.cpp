/*
 * Turns a press and a matching release into one call of the virtual handleClick. onDown records
 * the pointer and point, onStop tests the release against them, and the classes differ in their
 * frame step.
 */
#include "game/ui/base/Click2Play.h"

#include "game/MouseTouch.h"
#include "game/controller/sound/SoundCtrller.h"
#include "runtime/display/pointer.h"

namespace hospital::ui::base {

void Click2Play::onConstructed() {
    gotoAndStop(1);
    MouseTouch::addEventListener(*this, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &Click2Play::onDown));
    MouseTouch::addEventListener(*this, rt::MouseEvent::MOUSE_UP, rt::bind(this, &Click2Play::onStop));
}

void Click2Play::onDown(rt::Event& event) { MouseTouch::notePress(event, touchedId, touchPt); }

void Click2Play::onStop(rt::Event& event) {
    if (!MouseTouch::endsTap(event, touchedId, touchPt, TAP_SLOP)) return;
    controller::sound::SoundCtrller::getInstance().showFx(FX_CLICK);
    handleClick();
}

void Click2Play::handleClick() {
    // On another frame the tap changes nothing, though its click has already sounded.
    if (currentFrame() == 1) gotoAndStop(2);
}

// With 3 frames, taps from frame 1 show 2, 3, then 1.
void Click2Loop::handleClick() { gotoAndStop(currentFrame() >= totalFrames() ? 1 : currentFrame() + 1); }

}  // namespace hospital::ui::base
