/*
 * Drives a door by taps, a countdown and drops. onDown stores the press, onUp checks the release
 * against it, and onTap either opens the door and starts the ticks or reports an entry; onTick
 * counts openTimes_ down and shuts the door. All of them go through the virtual isOpened, openDoor
 * and closeDoor, so SlideDoor replaces the frames with moving panels and its own flag, while
 * timing and events stay in Door.
 */
#include "game/ui/base/Door.h"

#include <cmath>

#include "game/MouseTouch.h"
#include "game/controller/ScreenSolution.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Ticker.h"
#include "game/events/ExEvent.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/vo/Constant.h"
#include "runtime/base/clock.h"
#include "runtime/display/pointer.h"
#include "runtime/tween/ease.h"
#include "runtime/tween/tween.h"
#include "runtime/tween/tween_target.h"

namespace hospital::ui::base {

Door::Door(Doorway doorway)
    : positionY(doorway.positionY), store(doorway.store), minX(doorway.minX), maxX(doorway.maxX) {
    acceptableList.push_back(vo::Constant::TYPE_PERSON);
}

Door::~Door() {
    core::Ticker::getInstance().removeListener(rt::bind(this, &Door::onTick));
    MouseTouch::removeEventListener(*this, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &Door::onDown));
    MouseTouch::removeEventListener(*this, rt::MouseEvent::MOUSE_UP, rt::bind(this, &Door::onUp));
}

void Door::onConstructed() {
    DropContainer::onConstructed();
    gotoAndStop(1);
    MouseTouch::addEventListener(*this, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &Door::onDown));
    MouseTouch::addEventListener(*this, rt::MouseEvent::MOUSE_UP, rt::bind(this, &Door::onUp));
}

bool Door::isOpened() {
    return currentFrame() == 2;
}

void Door::openDoor() {
    gotoAndStop(2);
}

void Door::closeDoor() {
    gotoAndStop(1);
}

void Door::onDown(rt::Event& event) {
    // A new press replaces the stored one, so the latest pointer is the one that can complete a
    // tap.
    touchInfo_ = TouchInfo{MouseTouch::pointerId(event), rt::clock::now(), MouseTouch::stagePoint(event)};
}

void Door::onUp(rt::Event& event) {
    if (!touchInfo_ || MouseTouch::pointerId(event) != touchInfo_->id) return;
    if (rt::clock::now() - touchInfo_->stamp > TAP_MS) return;
    rt::Point at = MouseTouch::stagePoint(event);
    double scale = controller::ScreenSolution::getInstance().scale();
    // Converts the slop from screen to stage pixels: at scale 2, 50 becomes 25. A scale of zero or
    // less counts as 1.
    double slop = TAP_SLOP / (scale > 0 ? scale : 1);
    if (std::hypot(at.x - touchInfo_->pt.x, at.y - touchInfo_->pt.y) > slop) return;
    touchInfo_.reset();
    onTap();
}

void Door::onTap() {
    if (isOpened()) {
        // openTimes_ is left alone, so entering does not keep the door open longer.
        events::ExEvent enter(ENTER_STORE, rt::Record::make({{"store", store}}), true);
        dispatchEvent(enter);
        return;
    }
    openDoor();
    controller::sound::SoundCtrller::getInstance().showFx(FX_DOOR);
    openTimes_ = OPEN_MS;
    // ticking_ keeps the listener from being added twice.
    if (!ticking_) core::Ticker::getInstance().addListener(rt::bind(this, &Door::onTick));
    ticking_ = true;
}

void Door::onTick(const rt::RecordPtr& tick) {
    // With ticks of 16 ms, the 10000 ms run out on the 625th. A tick without a record takes
    // nothing off.
    openTimes_ -= tick ? tick->number("dt") : 0;
    if (openTimes_ > 0) return;
    core::Ticker::getInstance().removeListener(rt::bind(this, &Door::onTick));
    ticking_ = false;
    controller::sound::SoundCtrller::getInstance().showFx(FX_DOOR);
    closeDoor();
}

bool Door::canAcceptItem(const vo::TouchedPointItem& item) {
    if (!isOpened() || !item.view) return false;
    rt::Point at = globalToLocal(stagePositionOf(*item.view));
    // There is no upper limit on height: a point far above the doorway is accepted as well.
    return at.x > minX && at.x < maxX && at.y < positionY;
}

void Door::handleDrop(const vo::TouchedPointItem& item) {
    auto person = std::dynamic_pointer_cast<InteractiveObj>(item.view);
    if (!person) return;
    // The move into the door comes first, so that x() and positionY below are both in the door's
    // coordinates.
    moveInto(*person, *this);
    person->moveTo(person->x(), positionY);
    events::ExEvent walkedIn(PERSON_IN_DOOR, rt::Record::make({{"person", rt::NodePtr(person)}, {"store", store}}),
                             true);
    dispatchEvent(walkedIn);
}

SlideDoor::SlideDoor(Doorway doorway, std::vector<Panel> panels, bool startShut)
    : Door(doorway), panels_(std::move(panels)), startShut_(startShut) {}

void SlideDoor::onConstructed() {
    Door::onConstructed();
    auto doorView = getChildByNameAs<rt::DisplayObjectContainer>("doorView");
    for (const Panel& panel : panels_) {
        rt::NodePtr view = doorView ? doorView->getChildByName(panel.name) : nullptr;
        // A missing panel is kept as null, so that views_ and panels_ share their indexes.
        views_.push_back(view);
        if (view && startShut_) view->setX(panel.closeX);
    }
}

void SlideDoor::openDoor() {
    if (isOpened_) return;
    isOpened_ = true;
    slide(true);
}

void SlideDoor::closeDoor() {
    if (!isOpened_) return;
    isOpened_ = false;
    slide(false);
}

void SlideDoor::slide(bool open) {
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        const rt::NodePtr& view = views_[i];
        if (!view) continue;
        // Ends a slide still under way, so that two tweens do not pull the same x in opposite
        // directions.
        rt::Tween::killTweensOf(view);
        rt::Tween::to(view, SLIDE_SECONDS, {{"x", open ? panels_[i].openX : panels_[i].closeX}},
                      {.ease = rt::ease::linear});
    }
}

}  // namespace hospital::ui::base
