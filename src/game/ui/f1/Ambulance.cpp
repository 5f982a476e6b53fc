/*
 * Builds the ambulance part by part and takes loads into its two compartments. The slots found at
 * construction fix the release order: preUnlock announces the next slot, then doUnlock drops a
 * loose copy of it and advances `_idx`, so the two belong in that order. A press on a loose copy
 * fills `touchInfo`, which the stage's move and release handlers share. The release either fits
 * the part, which counts up `_count` and for the body or head reveals a compartment, or lets it
 * settle on the ground. The ninth fit announces completion after a delay.
 */
#include "game/ui/f1/Ambulance.h"

#include <algorithm>
#include <cmath>

#include "game/Linkage.h"
#include "game/LogApp.h"
#include "game/MouseTouch.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/events/ExEvent.h"
#include "game/ui/f1/Robot.h"
#include "game/vo/Constant.h"
#include "runtime/base/random.h"
#include "runtime/display/class_registry.h"
#include "runtime/display/pointer.h"
#include "runtime/display/stage.h"
#include "runtime/tween/tween.h"

namespace hospital::ui::f1 {
namespace {

// The slots in release order.
constexpr const char* SLOTS[] = {"footer", "back", "machine", "medicine", "head", "body", "wheel1", "wheel2", "light"};
// Must equal the number of SLOTS: isComplete and fit compare their counters with it.
constexpr int PARTS = 9;

void playFx(const char* name) { controller::sound::SoundCtrller::getInstance().showFx(name); }

}  // namespace

// --- parts

void CarPart::onConstructed() {
    InteractiveObj::onConstructed();
    gotoAndStop(1);
}

// --- compartments

AmbulanceCompartment::~AmbulanceCompartment() {
    if (door) MouseTouch::removeEventListener(*door, rt::MouseEvent::CLICK, rt::bind(this, &AmbulanceCompartment::onDoor));
}

void AmbulanceCompartment::onConstructed() {
    DropContainer::onConstructed();
    door = getChildByNameAs<rt::MovieClip>("door");
    container = getChildByNameAs<rt::DisplayObjectContainer>("container");
    if (door) {
        door->gotoAndStop(1);
        MouseTouch::addEventListener(*door, rt::MouseEvent::CLICK, rt::bind(this, &AmbulanceCompartment::onDoor));
    }
    if (!container) return;
    // The lowest drawn child clips what is loaded.
    for (int i = 0; i < numChildren(); ++i) {
        // The door and the container are skipped, so the mask is the first other child.
        rt::NodePtr child = getChildAt(i);
        if (child == container || child == door) continue;
        container->setMask(child);
        break;
    }
    // At the bottom, the container's load is drawn behind the door and the compartment's other
    // children.
    setChildIndex(container.get(), 0);
}

void AmbulanceCompartment::onDoor(rt::Event& /*event*/) {
    if (!door) return;
    // Swaps frame 1 (closed) and frame 2 (open), the frame isOpen tests.
    door->gotoAndStop(3 - door->currentFrame());
    playFx(FX_DOOR2);
}

// Needs an open door and tests the item's edges in the compartment's own coordinates; there is no
// upper limit. An item with x -100 and width 300 ends at 200 and passes the side test.
bool AmbulanceC1::canAcceptItem(const vo::TouchedPointItem& item) {
    if (!visible() || !isOpen() || !container) return false;
    auto view = rt::nodeAs<base::InteractiveObj>(item.view);
    if (!view) return false;
    rt::Rect r = view->getValidRect(*this);
    return r.x > -150 && r.x + r.width < 270 && r.y + r.height < 200;
}

void AmbulanceC1::handleDrop(const vo::TouchedPointItem& item) {
    auto view = rt::nodeAs<base::InteractiveObj>(item.view);
    if (!view || !container) return;
    moveInto(*view, *container);
    rt::Rect r = view->getValidRect(*container);
    double bottom = r.y + r.height;
    // Brings the bottom edge into the band 143 to 165 by the shortest way: 120 moves down 23, 180
    // moves up 15, 150 stays. Measured after moveInto, because the band is in the container's
    // coordinates.
    double dy = bottom < 143 ? 143 - bottom : bottom > 165 ? 165 - bottom : 0;
    if (dy != 0) view->moveBy(0, dy);
}

AmbulanceC2::AmbulanceC2() { acceptableList.push_back(vo::Constant::TYPE_PERSON); }

bool AmbulanceC2::canAcceptItem(const vo::TouchedPointItem& item) {
    if (!visible() || !isOpen() || !container || !item.view) return false;
    rt::Point at = globalToLocal(stagePositionOf(*item.view));
    // The item's position must lie within x -191 to 109 and y -45 to 153, limits excluded.
    return std::abs(at.x + 41) < 150 && at.y > -45 && at.y < 153;
}

void AmbulanceC2::handleDrop(const vo::TouchedPointItem& item) {
    auto person = rt::nodeAs<base::InteractiveObj>(item.view);
    if (!person || !container) return;
    // Sends out whoever sits there before the newcomer takes the seat. Going from the top down
    // keeps the remaining indices valid if a child leaves the container; the newcomer is skipped,
    // as it may already be inside.
    for (int i = container->numChildren() - 1; i >= 0; --i) {
        auto seated = rt::nodeAs<base::InteractiveObj>(container->getChildAt(i));
        if (seated && seated != person && seated->type == vo::Constant::TYPE_PERSON)
            seated->moveByAndRelease({0, 0}, this);
    }
    moveInto(*person, *container);
    person->moveTo(SEAT_X, SEAT_Y);
}

// --- the ambulance

Ambulance::~Ambulance() {
    stopListening();
    rt::Tween::killDelayedCallsTo(self());
}

void Ambulance::onConstructed() {
    DropContainer::onConstructed();
    for (const char* name : SLOTS) {
        auto slot = getChildByNameAs<CarPart>(name);
        if (!slot) continue;
        // Slots ignore the pointer, so only the loose copies made by doUnlock can be picked up.
        slot->setMouseEnabled(false);
        slot->setMouseChildren(false);
        slot->gotoAndStop(1);
        unlockOrder.push_back(slot);
    }
    c1_ = getChildByNameAs<AmbulanceC1>("c1");
    c2_ = getChildByNameAs<AmbulanceC2>("c2");
    if (c1_) c1_->setVisible(false);
    if (c2_) c2_->setVisible(false);
}

// Counts releases, not fits, so it can be true while parts still lie loose; false when there is no
// ambulance.
bool Ambulance::isComplete() {
    Ambulance* ambulance = getInstance();
    return ambulance && ambulance->_idx >= PARTS;
}

void Ambulance::preUnlock() {
    if (_idx >= static_cast<int>(unlockOrder.size())) return;
    events::ExEvent effect(UNLOCK_EFFECT, rt::Record::make({{"mc", rt::NodePtr(unlockOrder[_idx])}}), true);
    dispatchEvent(effect);
}

void Ambulance::doUnlock() {
    if (_idx >= static_cast<int>(unlockOrder.size())) return;
    playFx(FX_UNLOCK);
    const std::string& slotName = unlockOrder[_idx]->name();
    // Makes a second object of the slot's own class by its registered name, so the part classes
    // must be linked by registerCloseupClasses first.
    auto part = rt::nodeAs<CarPart>(rt::ClassRegistry::instance().create(rt::ClassRegistry::instance().className(*unlockOrder[_idx])));
    ++_idx;
    if (!part) return;
    part->gotoAndStop(1);
    // Measured on frame 1, before the switch to the loose frame, so the start and landing places
    // follow from the slot drawing's size.
    rt::Rect r = part->getRect(part.get());
    // Starts above the scene at a random x. With width 200, height 100 and a draw of 0.5, x is 29
    // - 760 * 0.5 = -351 and y is -612; the fall then ends at y 348.
    part->setPosition(29 - (860 - r.width * 0.5) * rt::random::next(), -512 - r.height);
    addChild(part);
    part->moveTo(part->x(), 398 - r.height * 0.5);
    part->gotoAndStop(part->totalFrames());
    MouseTouch::addEventListener(*part, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &Ambulance::onPartDown));
    // The prefix tells the copy from its slot, and onPartDown strips it to find that slot again.
    part->setName(LOOSE_PREFIX + slotName);
}

void Ambulance::onPartDown(rt::Event& event) {
    // One part is carried at a time; a second finger is ignored until the first lets go.
    if (touchInfo) return;
    auto* target = dynamic_cast<CarPart*>(event.currentTarget());
    if (!target || target->parent() != this) return;
    event.stopImmediatePropagation();
    auto part = rt::nodeAs<CarPart>(target->self());
    // A part caught while still falling must stop, or its move would compete with the finger.
    part->stopMove();
    setChildIndex(part.get(), numChildren() - 1);
    TouchInfo info;
    info.id = MouseTouch::pointerId(event);
    info.pt = globalToLocal(MouseTouch::stagePoint(event));
    // Keeps the part under the finger where it was gripped: pressed at x 100 with the part at 80,
    // the offset is 20, and a finger at 150 puts the part at 130.
    info.offset = {info.pt.x - part->x(), info.pt.y - part->y()};
    info.view = part;
    std::string slotName = part->name().substr(std::string(LOOSE_PREFIX).size());
    for (const auto& slot : unlockOrder) {
        bool wheel = dynamic_cast<Wheel*>(part.get()) != nullptr;
        // Wheels are interchangeable and may go to either wheel slot still on frame 1; another
        // part fits only the slot of its own name, as "t_head" fits "head".
        if (wheel ? (dynamic_cast<Wheel*>(slot.get()) && slot->currentFrame() == 1) : slot->name() == slotName)
            info.slots.push_back(slot);
    }
    setAlphas(info.slots);
    touchInfo = std::move(info);
    if (rt::Stage* s = stage()) {
        // Listening on the stage follows the finger beyond the part; the stage is remembered so
        // stopListening removes the handlers from the same one.
        listenedStage_ = s;
        MouseTouch::addEventListener(*s, rt::MouseEvent::MOUSE_MOVE, rt::bind(this, &Ambulance::onStageMove));
        MouseTouch::addEventListener(*s, rt::MouseEvent::MOUSE_UP, rt::bind(this, &Ambulance::onStageUp));
    }
}

// Dims all but the target slots to 0.2 during a carry; an empty list restores full opacity. Loose
// parts are left as they are.
void Ambulance::setAlphas(const std::vector<std::shared_ptr<CarPart>>& targets) {
    for (const auto& slot : unlockOrder) {
        bool target = std::find(targets.begin(), targets.end(), slot) != targets.end();
        slot->setAlpha(targets.empty() || target ? 1 : 0.2);
    }
    double compartments = targets.empty() ? 1 : 0.2;
    if (c1_) c1_->setAlpha(compartments);
    if (c2_) c2_->setAlpha(compartments);
}

void Ambulance::onStageMove(rt::Event& event) {
    if (!touchInfo || MouseTouch::pointerId(event) != touchInfo->id) return;
    touchInfo->pt = globalToLocal(MouseTouch::stagePoint(event));
    touchInfo->view->setPosition(touchInfo->pt.x - touchInfo->offset.x, touchInfo->pt.y - touchInfo->offset.y);
}

void Ambulance::onStageUp(rt::Event& event) {
    if (!touchInfo || MouseTouch::pointerId(event) != touchInfo->id) return;
    // The state is taken out and cleared first, so the events sent by fit find no carry in
    // progress.
    TouchInfo info = std::move(*touchInfo);
    touchInfo.reset();
    stopListening();
    std::shared_ptr<CarPart> slot;
    for (const auto& candidate : info.slots) {
        // The first candidate in release order within reach wins, not the nearest. Off by 90 and
        // 100, the distance is about 135, under 150, and the part fits.
        if (std::hypot(candidate->x() - info.view->x(), candidate->y() - info.view->y()) < FIT_DISTANCE) {
            slot = candidate;
            break;
        }
    }
    if (slot) {
        fit(*slot, info.view);
    } else {
        settle(*info.view);
    }
    setAlphas({});
}

// The slot itself shows the fitted part on frame 2, so the loose copy is destroyed. Only the fit
// that brings the count to exactly PARTS goes on to log and announce completion.
void Ambulance::fit(CarPart& slot, const std::shared_ptr<CarPart>& part) {
    slot.gotoAndStop(2);
    if (slot.name() == "body" && c1_) c1_->setVisible(true);
    if (slot.name() == "head" && c2_) c2_->setVisible(true);
    events::ExEvent fitted(UNLOCK_EFFECT2, rt::Record::make({{"mc", slot.self()}}), true);
    dispatchEvent(fitted);
    MouseTouch::removeEventListener(*part, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &Ambulance::onPartDown));
    part->destroy();
    part->removeFromParent();
    if (++_count != PARTS) return;
    LogApp::getInstance().logEvent("完成拼车");
    rt::Tween::delayedCall(2, [this] {
        events::ExEvent complete(UNLOCK_COMPLETE, rt::Record::make({}), true);
        dispatchEvent(complete);
    }, self());
}

void Ambulance::settle(CarPart& part) {
    rt::Rect r = part.getValidRect(*this);
    double left = r.x, right = r.x + r.width;
    // Pulls an overhanging side back in, the left side first: left -900 moves right 80, right 850
    // moves left 30. The bottom edge goes to REST_Y.
    double dx = left < -REST_HALF_WIDTH ? -REST_HALF_WIDTH - left : right > REST_HALF_WIDTH ? REST_HALF_WIDTH - right : 0;
    part.moveBy(dx, REST_Y - (r.y + r.height));
}

void Ambulance::stopListening() {
    // Makes repeated calls harmless, as both the release and the destructor call this.
    if (!listenedStage_) return;
    MouseTouch::removeEventListener(*listenedStage_, rt::MouseEvent::MOUSE_MOVE, rt::bind(this, &Ambulance::onStageMove));
    MouseTouch::removeEventListener(*listenedStage_, rt::MouseEvent::MOUSE_UP, rt::bind(this, &Ambulance::onStageUp));
    listenedStage_ = nullptr;
}

void registerCloseupClasses() {
    // One Wheel class serves both wheel slots; the names told apart are those of the slots, not
    // the classes.
    link<Robot>(Robot::CLASS_NAME);
    link<Ambulance>(Ambulance::CLASS_NAME);
    link<AmbulanceC1>(AmbulanceC1::CLASS_NAME);
    link<AmbulanceC2>(AmbulanceC2::CLASS_NAME);
    link<Footer>(Footer::CLASS_NAME);
    link<CarBack>(CarBack::CLASS_NAME);
    link<CarMachine>(CarMachine::CLASS_NAME);
    link<CarMedicine>(CarMedicine::CLASS_NAME);
    link<CarHead>(CarHead::CLASS_NAME);
    link<CarBody>(CarBody::CLASS_NAME);
    link<Wheel>(Wheel::CLASS_NAME);
    link<CarLight>(CarLight::CLASS_NAME);
}

}  // namespace hospital::ui::f1
