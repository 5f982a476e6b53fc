#include "game/ui/base/LunYi.h"

#include "game/MouseTouch.h"
#include "game/ui/base/DragHandOff.h"
#include "game/vo/Constant.h"
#include "runtime/display/pointer.h"

namespace hospital::ui::base {

LunYi::LunYi()
    : SeatCarrier(vo::Constant::TYPE_LUN_YI, {.layer = {0, 0},
                                              .box = {-70, -60, 140, 204},
                                              .place = SEAT,
                                              .handBack = {-50, 10}}) {
    destroyable = false;
    container()->setMouseChildren(false);  // a press on the occupant is the chair's
    MouseTouch::addEventListener(*container(), rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &LunYi::onOccupantDown));
}

void LunYi::onConstructed() {
    SeatCarrier::onConstructed();
    view_ = getChildByNameAs<rt::MovieClip>("view");
    occupiedChanged(occupant() != nullptr);
}

int LunYi::viewFrame() const { return view_ ? view_->currentFrame() : 0; }

void LunYi::occupiedChanged(bool occupied) {
    if (view_) view_->gotoAndStop(occupied ? 2 : 1);
}

void LunYi::addItem(const rt::NodePtr& item) {
    if (!item) return;
    seat(item, container()->globalToLocal(stagePositionOf(*item)));
}

void LunYi::onOccupantDown(rt::Event& event) {
    // The one pressed: the rider, or one still sliding out of the seat.
    rt::Point at = MouseTouch::stagePoint(event);
    rt::NodePtr person;
    const auto& inside = container()->children();
    for (auto it = inside.rbegin(); it != inside.rend() && !person; ++it)
        if ((*it)->hitTestPoint(at.x, at.y, true)) person = *it;
    if (!person) person = occupant();
    if (!person) return;
    if (person == occupant()) occupiedChanged(false);
    // Raised from the occupant, so a thing that hears its own drag start (a coin) knows it was found.
    handItemIntoDrag(event, person);
}

}  // namespace hospital::ui::base
