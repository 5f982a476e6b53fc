/*
 * Moves characters along chains of line segments inside the escalator's holder. handle() and
 * antiHandle() prepare a path, ride() queues it as a Rider and starts the shared tick, and
 * onTick() advances the riders until arrive() reports them or puts them on the floor. The tick
 * listener is registered just while riders are queued, and ticking_ mirrors that.
 */
#include "game/ui/base/AutoEscalator.h"

#include <algorithm>

#include "game/core/Listener.h"
#include "game/core/Ticker.h"
#include "game/ui/base/DropTarget.h"
#include "game/vo/Constant.h"
#include "game/vo/GameData.h"
#include "game/vo/SortChildren.h"

namespace hospital::ui::base {

AutoEscalator::~AutoEscalator() {
    if (ticking_) core::Ticker::getInstance().removeListener(rt::bind(this, &AutoEscalator::onTick));
}

void AutoEscalator::onConstructed() {
    container_->setName("container");
    // Index 1 is past the end of a clip without children, so the holder then goes in at 0.
    addChildAt(container_, std::min<int>(1, static_cast<int>(children().size())));
}

void AutoEscalator::handle(const rt::NodePtr& person) {
    if (!person || lines.empty()) return;
    DropTarget::moveInto(*person, *container_);
    std::deque<vo::LineVo> path(lines.begin(), lines.end());
    // The lead-in starts at the character's position in the holder's coordinates, so it has to be
    // read after moveInto().
    path.push_front(vo::LineVo({person->x(), person->y()}, lines.front().pt1));
    ride(person, std::move(path), false);
}

void AutoEscalator::antiHandle(const rt::NodePtr& person) {
    if (!person || antiLines.empty()) return;
    container_->addChild(person);
    person->setPosition(antiLines.front().pt1.x, antiLines.front().pt1.y);
    ride(person, std::deque<vo::LineVo>(antiLines.begin(), antiLines.end()), true);
}

void AutoEscalator::ride(const rt::NodePtr& person, std::deque<vo::LineVo> path, bool isAuto) {
    // The target is fixed at the start of the ride: from floor 2 with dir -1 it is 1, even if the
    // current floor changes on the way.
    Rider rider{person, vo::GameData::floor + dir, dir, isAuto, std::move(path)};
    startSegment(rider);
    items_.push_back(std::move(rider));
    if (!ticking_) {
        ticking_ = true;
        core::Ticker::getInstance().addListener(rt::bind(this, &AutoEscalator::onTick));
    }
}

void AutoEscalator::startSegment(Rider& rider) {
    const vo::LineVo& line = rider.lines.front();
    rider.length = line.getLength();
    rider.travelled = 0;
    // A segment of no length gets no direction, which avoids a division by zero; the next tick
    // with a positive step ends it.
    rider.xspeed = rider.length > 0 ? (line.pt2.x - line.pt1.x) / rider.length : 0;
    rider.yspeed = rider.length > 0 ? (line.pt2.y - line.pt1.y) / rider.length : 0;
}

void AutoEscalator::onTick(const rt::RecordPtr& tick) {
    double step = vo::Constant::ESCALATOR_SPEED * (tick ? tick->number("dt") : 0);
    // Runs backwards, so erasing a rider does not shift the ones still to be visited.
    for (std::size_t i = items_.size(); i-- > 0;) {
        Rider& rider = items_[i];
        rt::NodePtr person = rider.person.lock();
        if (!person || person->parent() != container_.get()) {  // dragged away
            items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        person->setPosition(person->x() + rider.xspeed * step, person->y() + rider.yspeed * step);
        rider.travelled += step;
        // The overshoot is dropped, not carried over: on a segment of 100, going from 98 by a step
        // of 5 gives 103, so the character is put at the end point and the next segment starts
        // from 0.
        if (rider.travelled <= rider.length) continue;
        rt::Point end = rider.lines.front().pt2;
        person->setPosition(end.x, end.y);
        rider.lines.pop_front();
        if (!rider.lines.empty()) {
            startSegment(rider);
            continue;
        }
        // Taken out of the list before arrive(), because erase() invalidates the reference and a
        // listener of the broadcast may start a new ride, which changes items_.
        Rider done = std::move(rider);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
        arrive(done, *person);
    }
    if (items_.empty() && ticking_) {
        ticking_ = false;
        core::Ticker::getInstance().removeListener(rt::bind(this, &AutoEscalator::onTick));
    }
}

void AutoEscalator::arrive(Rider& rider, rt::DisplayObject& person) {
    if (!rider.isAuto) {
        vo::GameData::escalatorPersonListener().broadcast(
            ESCALATOR, rt::Record::make({{"_data", rt::Record::make({{"person", person.self()},
                                                                      {"targetFloor", rider.targetFloor},
                                                                      {"dir", rider.dir},
                                                                      {"auto", rider.isAuto}})}}));
        return;
    }
    // Stepped off in the holder's coordinates, 200 right and 100 up, before the parent changes.
    person.setPosition(person.x() + STEP_OFF_X, person.y() + STEP_OFF_Y);
    // The escalator's holder is the floor's content.
    rt::DisplayObjectContainer* escalator = parent();
    rt::DisplayObjectContainer* floor = escalator ? escalator->parent() : nullptr;
    if (!floor) return;
    DropTarget::moveInto(person, *floor);
    vo::SortChildren::sort(*floor, person);
}

}  // namespace hospital::ui::base
