/*
 * Shows the shared day and night state by giving two pictures opposite opacities. A press only
 * asks the shared DayNightListener to change; the fade is done in onChange, the callback
 * registered there.
 */
#include "game/ui/base/DayNightSwitcher.h"

#include "game/MouseTouch.h"
#include "game/ui/base/BaseWindow.h"
#include "game/vo/DayNightListener.h"
#include "runtime/display/pointer.h"

namespace hospital::ui::base {

using vo::DayNightListener;

DayNightSwitcher::~DayNightSwitcher() { DayNightListener::getInstance().removeListener(dayNight_); }

void DayNightSwitcher::onConstructed() {
    gotoAndStop(1);
    // Presses on the sun or moon then count as presses on the switch itself.
    setMouseChildren(false);
    sun = getChildByName("sun");
    moon = getChildByName("moon");
    DayNightListener& dayNight = DayNightListener::getInstance();
    // The first state is set without a fade: a nightAlpha of 1 gives the moon 1 and the sun 0.
    if (moon) moon->setAlpha(dayNight.nightAlpha());
    if (sun) sun->setAlpha(1 - dayNight.nightAlpha());
    dayNight_ = rt::bind(this, &DayNightSwitcher::onChange);
    dayNight.addListener(dayNight_);
    MouseTouch::addEventListener(*this, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &DayNightSwitcher::onDown));
}

void DayNightSwitcher::onDown(rt::Event&) { DayNightListener::getInstance().change(); }

void DayNightSwitcher::onChange(const rt::RecordPtr&) {
    const DayNightListener& dayNight = DayNightListener::getInstance();
    fadeTo(moon, FADE_SECONDS, dayNight.nightAlpha());
    fadeTo(sun, FADE_SECONDS, 1 - dayNight.nightAlpha());
}

}  // namespace hospital::ui::base
