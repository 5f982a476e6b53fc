/*
 * Turns a sideways drag on the cloth into its horizontal scale. A press records the pointer and
 * its x in the curtain's own coordinates, then starts following the stage; each move of that
 * pointer adds its travel since the last one, and its release ends the following and the sound.
 * Events of other pointers are ignored by the id check.
 */
#include "game/ui/muyingshi/ChuangLian.h"

#include <algorithm>

#include "game/Log.h"
#include "game/MouseTouch.h"
#include "runtime/display/pointer.h"

namespace hospital::ui::muyingshi {

ChuangLian::~ChuangLian() {
    if (lian_) MouseTouch::removeEventListener(*lian_, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &ChuangLian::onDown));
}

void ChuangLian::onConstructed() {
    rt::MovieClip::onConstructed();
    lian_ = getChildByName("lian");
    if (!lian_) {
        log(this, "no cloth lian");
        return;
    }
    MouseTouch::addEventListener(*lian_, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &ChuangLian::onDown));
}

void ChuangLian::onDown(rt::Event& event) {
    event.stopImmediatePropagation();
    touchedId_ = MouseTouch::pointerId(event);
    touchedX_ = static_cast<int>(globalToLocal(MouseTouch::stagePoint(event)).x);
    follow_.start(stage(), rt::bind(this, &ChuangLian::onMove), rt::bind(this, &ChuangLian::onStop));
    sound_.begin();
}

void ChuangLian::onMove(rt::Event& event) {
    if (MouseTouch::pointerId(event) != touchedId_) return;
    sound_.moved();
    int x = static_cast<int>(globalToLocal(MouseTouch::stagePoint(event)).x);
    int change = x - touchedX_;
    touchedX_ = x;
    // 83 px is half of SWEEP_PX, so it adds half of the 1.3 range, 0.65. Since touchedX_ advances
    // even when the scale is clamped, turning back at an end takes effect at once.
    double scale = lian_->scaleX() + change / SWEEP_PX * (MAX_SCALE - MIN_SCALE);
    lian_->setScaleX(std::clamp(scale, MIN_SCALE, MAX_SCALE));
}

void ChuangLian::onStop(rt::Event& event) {
    if (MouseTouch::pointerId(event) != touchedId_) return;
    follow_.stop();
    sound_.end();
}

}  // namespace hospital::ui::muyingshi
