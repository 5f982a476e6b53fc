/*
 * Decides what the clinic's closed furniture accepts and where a dropped thing comes to rest. The
 * medicine cabinet and the wardrobes override the drop itself, while the low cabinet leaves it to
 * Holder and adds a door that is dragged by one pointer. Door dragging lives in listeners that
 * exist only between press and release.
 */
#include "game/ui/menzhen/Cabinets.h"

#include <algorithm>
#include <cmath>

#include "game/Log.h"
#include "game/MouseTouch.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/ui/clothesstore/Cloth.h"
#include "game/vo/Constant.h"
#include "runtime/display/pointer.h"
#include "runtime/display/stage.h"

namespace hospital::ui::menzhen {

using vo::Constant;

YaoGui::YaoGui()
    : ClickDoorHolder({.refused = {Constant::TYPE_DAN_JIA, Constant::TYPE_YI_DONG_LA_JI_TONG, Constant::TYPE_LUN_YI,
                                   Constant::TYPE_PERSON},
                       .box = [](const rt::Rect& r) { return r.height <= 160 && base::box::sides(-205, 180, 277)(r); },
                       .into = Into::DrawnContainer},
                      {}) {}

// Returns how far down to move an item, never a negative number. The range is chosen by the raw
// bottom b, the distance by the bottom less its offset. With no offset, a bottom of 40 gives 10
// and lands on 50, while -120 lies between the ranges and gives 0. With an offset of 80, a bottom
// of 100 counts as 20 and moves 30.
double YaoGui::shelfCorrection(double b, double bottomOffset) {
    double sunk = b - bottomOffset;
    if (sunk < -131) return -131 - sunk;
    if (b > -110 && sunk < 50) return 50 - sunk;
    if (b > 87 && sunk < 233) return 233 - sunk;
    return 0;
}

void YaoGui::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = rt::nodeAs<base::InteractiveObj>(item.view);
    if (!obj) return;
    rt::DisplayObjectContainer& into = receiver();
    // The move comes first because the shelf numbers are in the receiver's coordinates, where the
    // item is then measured.
    moveInto(*obj, into);
    double dy = shelfCorrection(obj->getValidRect(into).bottom(), obj->bottomOffset);
    obj->moveBy(0, dy);
    vo::SortChildren::sort(into, *obj, rt::Point{0, dy});
}

XiaoGuiZi::XiaoGuiZi()
    : Holder({.box = base::box::sides(-380, 380, 72),
              .into = Into::DrawnContainer,
              .rest =
                  [](const rt::Rect& r) {
                      // A bottom above 27 is settled first and ends the choice. Only lower items
                      // are moved by their top: a top of -100 with a bottom of 40 moves down 33.
                      if (r.bottom() < 27) return rt::Point{0, 27 - r.bottom()};
                      return rt::Point{0, r.top() < -67 ? -67 - r.top() : 0};
                  },
              .measureInContainer = true}) {}

// The door and the stage can outlive the cabinet, so handlers bound to it must be taken off both.
XiaoGuiZi::~XiaoGuiZi() {
    stopListening();
    if (door_) MouseTouch::removeEventListener(*door_, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &XiaoGuiZi::onDoorDown));
}

void XiaoGuiZi::onConstructed() {
    Holder::onConstructed();
    door_ = getChildByName("door");
    if (!door_) {
        log(this, "no door");
        return;
    }
    MouseTouch::addEventListener(*door_, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &XiaoGuiZi::onDoorDown));
}

// Remembers where on the door the finger landed, so the door does not jump to it: a press at 50 on
// a door at 30 stores 20, and a move to 100 puts the door at 80.
void XiaoGuiZi::onDoorDown(rt::Event& event) {
    event.stopImmediatePropagation();
    double x = globalToLocal(MouseTouch::stagePoint(event)).x;
    touchedInfo_ = TouchedInfo{MouseTouch::pointerId(event), x - door_->x()};
    // A new press takes over from an unfinished one, so the earlier listeners go first.
    stopListening();
    MouseTouch::addEventListener(*this, rt::MouseEvent::MOUSE_MOVE, rt::bind(this, &XiaoGuiZi::onMoveDoor));
    // The release is heard on the stage because the finger may leave the cabinet before lifting.
    // That stage is remembered so the listener comes off the same node later.
    if (rt::Stage* s = stage()) {
        listenedStage_ = s->self();
        MouseTouch::addEventListener(*s, rt::MouseEvent::MOUSE_UP, rt::bind(this, &XiaoGuiZi::onStopMove));
    }
}

void XiaoGuiZi::onMoveDoor(rt::Event& event) {
    // Other fingers must neither move the door nor end its drag.
    if (!touchedInfo_ || MouseTouch::pointerId(event) != touchedInfo_->id) return;
    double x = globalToLocal(MouseTouch::stagePoint(event)).x - touchedInfo_->offset;
    door_->setX(std::clamp(x, DOOR_MIN, DOOR_MAX));
}

void XiaoGuiZi::onStopMove(rt::Event& event) {
    if (!touchedInfo_ || MouseTouch::pointerId(event) != touchedInfo_->id) return;
    stopListening();
}

void XiaoGuiZi::stopListening() {
    MouseTouch::removeEventListener(*this, rt::MouseEvent::MOUSE_MOVE, rt::bind(this, &XiaoGuiZi::onMoveDoor));
    if (auto s = listenedStage_.lock())
        MouseTouch::removeEventListener(*s, rt::MouseEvent::MOUSE_UP, rt::bind(this, &XiaoGuiZi::onStopMove));
    listenedStage_.reset();
}

// The height limit uses the item's full height, but the door and side tests use its valid
// rectangle in the cabinet's coordinates, the same space as the door's bounds.
bool XiaoGuiZi::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<base::InteractiveObj*>(item.view.get());
    if (!obj || obj->height() > MAX_HEIGHT) return false;
    rt::Rect r = obj->getValidRect(*this);
    if (door_ && r.intersects(door_->getBounds(this))) return false;
    return row().box(r);
}

YiGui::YiGui(int first, int second)
    : Wardrobe({.into = Into::Self, .sort = Sort::None}, {{"cloth1", first}, {"cloth2", second}}, false) {
    acceptableList.push_back(Constant::TYPE_CLOTHE);
}

bool YiGui::canAcceptItem(const vo::TouchedPointItem& item) {
    // The count is checked before the hangers are indexed below; a closed wardrobe takes nothing.
    if (!isOpen() || !item.view || hangers().size() < 2) return false;
    rt::Point at = globalToLocal(stagePositionOf(*item.view));
    if (std::abs(at.x) >= 100) return false;
    return std::abs(at.y - hangers()[0]->y()) < 150 || std::abs(at.y - hangers()[1]->y()) < 150;
}

void YiGui::handleDrop(const vo::TouchedPointItem& item) {
    auto cloth = rt::nodeAs<clothesstore::Cloth>(item.view);
    if (!cloth || hangers().size() < 2) return;
    rt::Point at = globalToLocal(stagePositionOf(*cloth));
    const auto& first = hangers()[0];
    const auto& second = hangers()[1];
    hang(*cloth, at.y < (first->y() + second->y()) / 2 ? *first : *second);
}

}  // namespace hospital::ui::menzhen
