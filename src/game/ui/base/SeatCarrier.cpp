/*
 * Seats one character in an inner layer and remembers it by a weak pointer, which counts only
 * while the character is still a child of that layer. A drop that passes the box test goes to
 * seat, which hands back an earlier occupant, adds the new one and reports the place filled. The
 * layer's REMOVED event reports it empty again.
 */
#include "game/ui/base/SeatCarrier.h"

#include "game/vo/Constant.h"

namespace hospital::ui::base {

SeatCarrier::SeatCarrier(std::int32_t kind, Seat seat) : seat_(seat) {
    type = kind;
    acceptableList = {vo::Constant::TYPE_PERSON};
    container_->setName("container");
    container_->setPosition(seat_.layer.x, seat_.layer.y);
    container_->setRotation(seat_.turn);
    childContainers.push_back(container_);
    container_->addEventListener(rt::Event::REMOVED, rt::bind(this, &SeatCarrier::onLeft));
}

void SeatCarrier::onConstructed() {
    InteractiveContainer::onConstructed();
    addChild(container_);
}

rt::NodePtr SeatCarrier::occupant() const {
    rt::NodePtr person = occupant_.lock();
    return person && person->parent() == container_.get() ? person : nullptr;
}

bool SeatCarrier::canAcceptItem(const vo::TouchedPointItem& item) {
    if (!item.view) return false;
    rt::Point at = globalToLocal(stagePositionOf(*item.view));
    const rt::Rect& box = seat_.box;
    return at.x > box.left() && at.x < box.right() && at.y > box.top() && at.y < box.bottom();
}

void SeatCarrier::handleDrop(const vo::TouchedPointItem& item) {
    if (item.view) seat(item.view, placeFor(*item.view));
}

void SeatCarrier::seat(const rt::NodePtr& person, rt::Point at) {
    // Runs while occupant_ still names the earlier sitter, so onLeft can recognise its departure.
    // Someone dropped again onto their own place is not handed back.
    if (rt::NodePtr before = occupant(); before && before != person)
        if (auto* sitter = dynamic_cast<InteractiveObj*>(before.get())) sitter->moveByAndRelease(seat_.handBack, this);
    person->setPosition(at.x, at.y);
    container_->addChild(person);
    occupant_ = person;
    occupiedChanged(true);
}

void SeatCarrier::onLeft(rt::Event& event) {
    // The notice comes while the leaving one is still in the layer.
    rt::NodePtr person = occupant_.lock();
    // Nodes deeper inside the character also send REMOVED through the layer, so the target must be
    // the occupant itself.
    if (person && event.target() == person.get() && person->parent() == container_.get()) {
        occupant_.reset();
        occupiedChanged(false);
    }
}

}  // namespace hospital::ui::base
