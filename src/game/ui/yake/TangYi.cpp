/*
 * Drives a seat up and down while a button is held and carries its occupant along. A button press
 * sets the direction, joins the frame clock and listens on the stage for the release; each tick
 * moves the seat and the holder together. The release of the remembered finger or a bound ends the
 * motion. The flag `moving_` and the weak stage pointer record which listeners are attached, so
 * each is added once and can be removed again.
 */
#include "game/ui/yake/TangYi.h"

#include <algorithm>

#include "game/Log.h"
#include "game/MouseTouch.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Ticker.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/vo/Constant.h"
#include "runtime/display/pointer.h"
#include "runtime/display/stage.h"

namespace hospital::ui::yake {

using controller::sound::SoundCtrller;

TangYi::TangYi() { acceptableList.push_back(vo::Constant::TYPE_PERSON); }

TangYi::~TangYi() {
    if (moving_) core::Ticker::getInstance().removeListener(rt::bind(this, &TangYi::onTick));
    stopListening();
}

// Removes the listener from the stage it was added to, which still works when the chair itself has
// left that stage.
void TangYi::stopListening() {
    if (rt::NodePtr s = listeningStage_.lock())
        MouseTouch::removeEventListener(*s, rt::MouseEvent::MOUSE_UP, rt::bind(this, &TangYi::onStageUp));
    listeningStage_.reset();
}

void TangYi::onConstructed() {
    OccupantHolder::onConstructed();
    seat_ = getChildByName("chair");
    if (!seat_) log(this, "no chair");
    // The index is taken before the layer is added: with five children it is 4, which slips the
    // holder in under the last one. The lower limit of 0 covers a clip with no children.
    container_ = addLayer("container", 0, 0, true, std::max(0, numChildren() - 1));
    for (const char* name : {"btn1", "btn2"}) {
        if (rt::NodePtr button = getChildByName(name))
            MouseTouch::addEventListener(*button, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &TangYi::onButtonDown));
        else
            log(this, "no button", name);
    }
}

double TangYi::seatY() const { return seat_ ? seat_->y() : 0; }

bool TangYi::canAcceptItem(const vo::TouchedPointItem& item) {
    if (!item.view) return false;
    rt::Point o = originIn(*item.view, *this);
    // The lower limit travels with the holder: with the holder at y -212 an origin must be above
    // -20, at y 48 above 240.
    return -100 < o.x && o.x < 100 && o.y < 192 + container_->y();
}

void TangYi::handleDrop(const vo::TouchedPointItem& item) {
    // Evicting first keeps the newcomer out of the push.
    evict(*container_, EVICTION);
    if (base::InteractiveObj* person = take(item.view, *container_)) person->moveTo(SEAT.x, SEAT.y);
}

void TangYi::onButtonDown(rt::Event& event) {
    auto* button = dynamic_cast<rt::DisplayObject*>(event.currentTarget());
    if (!button || !seat_) return;
    const std::string& name = button->name();
    // A name ending in 1 moves the seat towards larger y, which is down; any other name moves it
    // up.
    dir_ = !name.empty() && name.back() == '1' ? 1 : -1;
    SoundCtrller::getInstance().showFx(SOUND, 0);
    // Pressing the second button during a ride changes direction and finger without adding the
    // tick listener again.
    if (!moving_) {
        core::Ticker::getInstance().addListener(rt::bind(this, &TangYi::onTick));
        moving_ = true;
    }
    // After a bound stops the seat, this listener stays until the finger lifts, so a new press
    // must not add another.
    if (rt::Stage* s = stage(); s && listeningStage_.expired()) {
        MouseTouch::addEventListener(*s, rt::MouseEvent::MOUSE_UP, rt::bind(this, &TangYi::onStageUp));
        listeningStage_ = s->self();
    }
    touchId_ = MouseTouch::pointerId(event);
}

void TangYi::onTick(const rt::RecordPtr&) {
    if (!seat_) return;
    // Clamping keeps an uneven start inside the range: going up from -274, the step gives -276,
    // which becomes -275 and ends the ride.
    double y = std::clamp(seat_->y() + STEP * dir_, MIN_Y, MAX_Y);
    seat_->setY(y);
    container_->setY(y + HOLDER_BELOW_SEAT);
    if ((dir_ > 0 && y >= MAX_Y) || (dir_ < 0 && y <= MIN_Y)) stopMoving();
}

void TangYi::onStageUp(rt::Event& event) {
    if (MouseTouch::pointerId(event) != touchId_) return;
    stopListening();
    stopMoving();
}

// May run again at the release after a bound has already stopped the ride; the flag then skips the
// removal.
void TangYi::stopMoving() {
    if (moving_) core::Ticker::getInstance().removeListener(rt::bind(this, &TangYi::onTick));
    moving_ = false;
    SoundCtrller::getInstance().stopFx(SOUND);
}

}  // namespace hospital::ui::yake
