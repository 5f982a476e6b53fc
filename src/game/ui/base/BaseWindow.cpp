/*
 * Sets the night picture at once when built, then fades it on each notice. The callback is kept in
 * dayNight_ because removal in the destructor needs the same one that was added.
 */
#include "game/ui/base/BaseWindow.h"

#include "game/vo/DayNightListener.h"
#include "runtime/tween/tween.h"

namespace hospital::ui::base {

using vo::DayNightListener;

void fadeTo(const rt::NodePtr& node, double seconds, double alpha) {
    if (!node) return;
    // Otherwise an older fade could go on writing alpha against the new one.
    rt::Tween::killTweensOf(node);
    rt::Tween::to(node, seconds, {{"alpha", alpha}});
}

BaseWindow::~BaseWindow() { DayNightListener::getInstance().removeListener(dayNight_); }

void BaseWindow::onConstructed() {
    gotoAndStop(1);
    setMouseEnabled(false);
    setMouseChildren(false);
    night = getChildByName("nightView");
    if (night) night->setAlpha(DayNightListener::getInstance().nightAlpha());
    dayNight_ = rt::bind(this, &BaseWindow::onChange);
    DayNightListener::getInstance().addListener(dayNight_);
}

void BaseWindow::onChange(const rt::RecordPtr&) {
    fadeTo(night, FADE_SECONDS, DayNightListener::getInstance().nightAlpha());
}

}  // namespace hospital::ui::base
