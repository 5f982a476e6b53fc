/*
 * Turns a noted press and a matching release into one toggle of the frame, which is itself the
 * lamp's only on/off state. onDown just records the pointer and the point, onStop compares the
 * release with them, and only a match reaches handleClick.
 */
#include "game/ui/base/BaseLamp.h"

#include "game/Linkage.h"
#include "game/MouseTouch.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/events/ExEvent.h"
#include "runtime/display/pointer.h"

namespace hospital::ui::base {

BaseLamp::~BaseLamp() = default;

void BaseLamp::onConstructed() {
    gotoAndStop(1);
    quietParts();
    MouseTouch::addEventListener(*this, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &BaseLamp::onDown));
    MouseTouch::addEventListener(*this, rt::MouseEvent::MOUSE_UP, rt::bind(this, &BaseLamp::onStop));
}

void BaseLamp::onDown(rt::Event& event) { MouseTouch::notePress(event, touchedId, touchPt); }

void BaseLamp::onStop(rt::Event& event) {
    if (MouseTouch::endsTap(event, touchedId, touchPt, TAP_SLOP)) handleClick();
}

void BaseLamp::handleClick() {
    controller::sound::SoundCtrller::getInstance().showFx(FX_LAMP);
    // Swaps the frames, 3 - 1 = 2 and 3 - 2 = 1, which works only while the lamp stays on those
    // two.
    gotoAndStop(3 - currentFrame());
    // Repeated after the frame change because the new frame may bring children whose mouse flags
    // are not yet set.
    quietParts();
    // Built after the toggle, so that isLit() reports the new state.
    events::ExEvent lit(LAMP, rt::Record::make({{"str", name()}, {"visible", isLit()}}), true);
    dispatchEvent(lit);
}

void BaseLamp::quietParts() {
    rt::NodePtr hit = getChildByName("lamp");
    if (!hit) return;
    for (const rt::NodePtr& child : children()) {
        if (child == hit) continue;
        if (auto* part = child->asInteractive()) part->setMouseEnabled(false);
        if (auto* box = child->asContainer()) box->setMouseChildren(false);
    }
}

void registerLampClasses() {
    for (const char* name : {"ui.f1.Lamp1", "ui.f1.Lamp2", "ui.f2.Lamp1", "ui.f3.Lamp1", "ui.f3.Lamp2", "ui.f4.Lamp1"})
        link<BaseLamp>(name);
}

}  // namespace hospital::ui::base
