/*
 * Runs the lift doors and carries riders between floors. Cars register themselves in a static
 * table by floor, and a weak pointer names the current one. closeDoor() plays that car from its
 * open frame until the script on the closed frame stops it and raises the event. open() then moves
 * the riders, makes the next car current and plays it to its last frame, whose script jumps back
 * to the open frame.
 */
#include "game/ui/base/ZhiTi.h"

#include "game/controller/sound/SoundCtrller.h"
#include "game/events/ExEvent.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/vo/SortChildren.h"

namespace hospital::ui::base {

ZhiTi::ZhiTi() = default;

ZhiTi::~ZhiTi() = default;

void ZhiTi::onConstructed() {
    DropContainer::onConstructed();
    container_ = getChildByNameAs<rt::DisplayObjectContainer>("container");
    if (!container_) {
        container_ = std::make_shared<rt::Sprite>();
        container_->setName("container");
        addChild(container_);
    }
    childContainers.push_back(container_);
    addFrameScript(OPEN_FRAME, [this] { stop(); });
    addFrameScript(CLOSED_FRAME, [this] { onClosed(); });
    // A timeline of 11 frames or fewer gets no reopening script, so the closed frame keeps its
    // own.
    if (totalFrames() > CLOSED_FRAME) addFrameScript(totalFrames(), [this] { gotoAndStop(OPEN_FRAME); });
    gotoAndStop(CLOSED_FRAME);
}

void ZhiTi::setFloor(int floor) {
    // The first valid floor sticks. The table has five slots with 0 left unused, so 1 to 4 pass
    // and 5 is refused.
    if (floor_ != 0 || floor < 1 || floor >= static_cast<int>(instances_.size())) return;
    floor_ = floor;
    auto me = std::dynamic_pointer_cast<ZhiTi>(self());
    instances_[static_cast<std::size_t>(floor)] = me;
    // Floor 1's car stands open at the start; the others wait closed.
    if (floor == 1) {
        gotoAndStop(OPEN_FRAME);
        current_ = me;
    } else {
        gotoAndStop(CLOSED_FRAME);
    }
}

void ZhiTi::onClosed() {
    stop();
    // A car that isn't current raises no event, so one parked on the closed frame stays silent.
    if (current_.lock().get() != this) return;
    events::ExEvent closed(EV, rt::Record::make({{"action", CLOSED}}), true);
    dispatchEvent(closed);
}

std::shared_ptr<ZhiTi> ZhiTi::instance(int floor) {
    if (floor < 1 || floor >= static_cast<int>(instances_.size())) return nullptr;
    return instances_[static_cast<std::size_t>(floor)].lock();
}

std::shared_ptr<ZhiTi> ZhiTi::current() {
    return current_.lock();
}

bool ZhiTi::standsOpen() {
    auto car = current();
    return car && car->currentFrame() == OPEN_FRAME && !car->isPlaying();
}

void ZhiTi::closeDoor() {
    controller::sound::SoundCtrller::getInstance().showFx(FX_EV);
    if (auto car = current()) car->play();
}

void ZhiTi::open(int floor) {
    auto next = instance(floor);
    if (!next) return;
    auto from = current();
    if (from && from != next) {
        // One after another, each keeping its place in the car.
        std::vector<rt::NodePtr> riders = from->container_->children();
        // The loop runs over a copy of the child list, because each addChild takes a rider out of
        // the old car.
        for (const rt::NodePtr& rider : riders) next->container_->addChild(rider);
    }
    current_ = next;
    controller::sound::SoundCtrller::getInstance().showFx(FX_EV);
    next->play();
}

void ZhiTi::reset() {
    // A forgotten car keeps its floor_, so setFloor() won't register it a second time; a new
    // screen needs new cars.
    for (auto& car : instances_) car.reset();
    current_.reset();
}

bool ZhiTi::canAcceptItem(const vo::TouchedPointItem& item) {
    // The frame alone doesn't settle it: closing starts from the open frame, so a car already set
    // playing may still show it.
    if (currentFrame() != OPEN_FRAME || isPlaying()) return false;
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    rt::Rect r = obj->getValidRect(*container_);
    return r.left() > -HALF_WIDTH && r.right() < HALF_WIDTH && r.bottom() < MAX_BOTTOM;
}

void ZhiTi::handleDrop(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return;
    moveInto(*obj, *container_);
    double bottom = obj->getValidRect(*container_).bottom();
    // Shifts the thing just far enough to reach the band: a bottom at 250 moves down 20, one at
    // 355 moves up 5, one at 300 stays.
    double dy = bottom < REST_TOP ? REST_TOP - bottom : bottom > REST_BOTTOM ? REST_BOTTOM - bottom : 0;
    obj->moveBy(0, dy);
    vo::SortChildren::sort(*container_, *obj, rt::Point{0, dy});
}

}  // namespace hospital::ui::base
