/*
 * Runs a two-frame door and a timed heating cycle on top of a drop container. A press toggles the
 * door; shutting it on an item subscribes doTick to the Ticker, and doTick unsubscribes itself
 * once enough time has added up. During the cycle canOpen_ is false, which blocks the door, and
 * heating_ is true, which tells the destructor that a listener is still registered.
 */
#include "game/ui/canting/WeiBoLu.h"

#include <algorithm>

#include "game/Log.h"
#include "game/MouseTouch.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Ticker.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/ui/base/OutletWindow.h"
#include "runtime/display/pointer.h"

namespace hospital::ui::canting {

WeiBoLu::~WeiBoLu() {
    if (heating_) core::Ticker::getInstance().removeListener(rt::bind(this, &WeiBoLu::doTick));
    if (door_) MouseTouch::removeEventListener(*door_, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &WeiBoLu::onDoorDown));
}

void WeiBoLu::onConstructed() {
    base::DropContainer::onConstructed();
    door_ = getChildByNameAs<rt::MovieClip>("door");
    fireMc_ = getChildByName("fireMc");
    if (fireMc_) fireMc_->setVisible(false);
    // Index 1 places the holder just above the lowest child; without children the index falls to
    // 0, which keeps it in range.
    addChildAt(holder_, std::min(1, numChildren()));
    if (!door_) {
        log(this, "no door");
        return;
    }
    door_->gotoAndStop(1);
    MouseTouch::addEventListener(*door_, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &WeiBoLu::onDoorDown));
}

bool WeiBoLu::isOpen() const { return door_ && door_->currentFrame() == 2; }

bool WeiBoLu::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* dish = dynamic_cast<base::InteractiveObj*>(item.view.get());
    if (!dish || !isOpen() || holder_->numChildren() > 0 || !dish->canWeiBo()) return false;
    rt::Rect r = dish->getValidRect(*this);
    // Both side edges must lie inside the limits, but vertically only the bottom edge counts, so a
    // tall dish is not refused for its height.
    return r.x > -156 && r.right() < 61 && r.bottom() > -68 && r.bottom() < 86;
}

void WeiBoLu::handleDrop(const vo::TouchedPointItem& item) {
    auto dish = rt::nodeAs<base::InteractiveObj>(item.view);
    if (!dish) return;
    moveInto(*dish, *holder_);
    // The bottom is pulled into the band from 25 to 66: one at 10 moves down by 15, one at 80
    // moves up by 14.
    double bottom = dish->getValidRect(*holder_).bottom();
    if (bottom < BAND_TOP) dish->moveBy(0, BAND_TOP - bottom);
    else if (bottom > BAND_BOTTOM) dish->moveBy(0, BAND_BOTTOM - bottom);
}

void WeiBoLu::onDoorDown(rt::Event& event) {
    if (!canOpen_) return;
    controller::sound::SoundCtrller::getInstance().showFx("FX_DOOR_KAO_XIANG");
    event.stopImmediatePropagation();
    // 3 minus the frame swaps 1 and 2. The isOpen() test below therefore sees the new state, and
    // heating starts only on shutting.
    door_->gotoAndStop(3 - door_->currentFrame());
    if (isOpen() || !base::firstItem(*holder_)) return;
    if (fireMc_) fireMc_->setVisible(true);
    canOpen_ = false;
    // The last cycle left at least HEAT_MS here, so without the reset the next one would end on
    // its first tick.
    times_ = 0;
    heating_ = true;
    core::Ticker::getInstance().addListener(rt::bind(this, &WeiBoLu::doTick));
}

void WeiBoLu::doTick(const rt::RecordPtr& tick) {
    times_ += tick ? tick->number("dt") : 0;
    if (times_ < HEAT_MS) return;
    core::Ticker::getInstance().removeListener(rt::bind(this, &WeiBoLu::doTick));
    heating_ = false;
    if (fireMc_) fireMc_->setVisible(false);
    canOpen_ = true;
    controller::sound::SoundCtrller::getInstance().showFx("FX_KAO_XIANG_TIMEOVER");
}

}  // namespace hospital::ui::canting
