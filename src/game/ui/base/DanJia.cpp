/*
 * Defines two carriers that differ mainly in the numbers they give to SeatCarrier. One picks the
 * occupant's place by skin; the other adds a lock. The lock has no flag of its own: isLocked reads
 * the visibility of locker_, so hiding that child is what lets drops through.
 */
#include "game/ui/base/DanJia.h"

#include "game/controller/sound/SoundCtrller.h"
#include "game/events/ExEvent.h"
#include "game/ui/base/Person.h"
#include "game/vo/Constant.h"

namespace hospital::ui::base {

DanJia::DanJia()
    : SeatCarrier(vo::Constant::TYPE_DAN_JIA, {.layer = {-159, -74},
                                               .turn = 83,
                                               .box = {-145, -38, 315, 93},
                                               .place = {0, -100},
                                               .handBack = {0, 100}}) {
    bottomOffset = 100;
}

// Anything that is not a Person gets the ordinary place too.
rt::Point DanJia::placeFor(const rt::DisplayObject& person) const {
    auto* character = dynamic_cast<const Person*>(&person);
    return character && character->skin() == TALL_SKIN ? rt::Point{0, 0} : rt::Point{0, -100};
}

LockedDanJian::LockedDanJian()
    : SeatCarrier(0, {.layer = {136, -81}, .turn = -84, .box = {-189, -113, 447, 198}, .place = {0, 0}}) {}

void LockedDanJian::onConstructed() {
    SeatCarrier::onConstructed();
    locker_ = getChildByName("locker");
    bed_ = getChildByName("bed");
    if (locker_) locker_->setVisible(true);
    if (bed_) bed_->setVisible(false);
    // Comes after the visibility is set, since isLocked reads it. Without a `locker` child the
    // stretcher counts as unlocked from the start.
    takePresses(!isLocked());
}

bool LockedDanJian::isLocked() const { return locker_ && locker_->visible(); }

void LockedDanJian::takePresses(bool on) {
    setMouseEnabled(on);
    setMouseChildren(on);
}

bool LockedDanJian::canAcceptItem(const vo::TouchedPointItem& item) {
    return !isLocked() && SeatCarrier::canAcceptItem(item);
}

// Changes no state itself; the lock stays shut until doUnlock.
void LockedDanJian::preUnlock() {
    events::ExEvent effect(UNLOCK_EFFECT, rt::Record::make({{"mc", self()}}), true);
    dispatchEvent(effect);
}

void LockedDanJian::doUnlock() {
    if (locker_) locker_->setVisible(false);
    if (bed_) bed_->setVisible(true);
    controller::sound::SoundCtrller::getInstance().showFx("FX_COMPLETE");
    takePresses(true);
    // Sent last, so listeners find the stretcher already open.
    events::ExEvent done(UNLOCK_COMPLETE, rt::Record::make(), true);
    dispatchEvent(done);
}

}  // namespace hospital::ui::base
