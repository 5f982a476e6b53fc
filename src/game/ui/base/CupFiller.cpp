/*
 * Takes a dropped vessel, moves the one already under the tap aside and fills the newcomer if it
 * is empty. canAcceptItem decides by position, handleDrop places the vessel in holder_, and
 * arrived does the filling, either when the slide ends or at once. The boxes, places and drink
 * come from row_, so machines can differ by data alone. A press on the stack takes a separate
 * path: it makes a cup and hands it straight into a drag.
 */
#include "game/ui/base/CupFiller.h"

#include <algorithm>

#include "game/Linkage.h"
#include "game/Log.h"
#include "game/MouseTouch.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/ui/base/DragHandOff.h"
#include "game/ui/base/IFillable.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/ui/f1/Cup.h"
#include "game/vo/Constant.h"
#include "runtime/display/pointer.h"

namespace hospital::ui::base {

CupFiller::CupFiller(Row row) : row_(std::move(row)) {
    acceptableList = {vo::Constant::TYPE_CUP, vo::Constant::TYPE_TEA_CUP};
}

CupFiller::~CupFiller() {
    if (row_.stackRect) MouseTouch::removeEventListener(*this, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &CupFiller::onDown));
}

void CupFiller::onConstructed() {
    DropContainer::onConstructed();
    ani_ = getChildByNameAs<rt::MovieClip>("ani");
    if (auto bubbles = getChildByNameAs<rt::MovieClip>("paopaoAni")) bubbles->gotoAndStop(1);
    // Counts depth from the top: with 10 children and holderBelowTop 2 the holder goes in at index
    // 8, under the top two. With too few children it goes to the bottom.
    addChildAt(holder_, std::max(0, numChildren() - row_.holderBelowTop));
    if (auto vessel = getChildByName(row_.vesselPart)) {
        // The drawn vessel becomes an ordinary occupant of the holder, so a later drop can push it
        // out.
        moveInto(*vessel, *holder_);
        if (auto* fillable = dynamic_cast<IFillable*>(vessel.get())) fillable->setContent(row_.drink);
    } else {
        log(this, "no vessel", row_.vesselPart);
    }
    if (row_.stackRect) MouseTouch::addEventListener(*this, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &CupFiller::onDown));
}

bool CupFiller::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* vessel = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!vessel || !dynamic_cast<IFillable*>(vessel)) return false;
    // validBox decides alone when it is set. The top edge of the vessel is not tested, so a tall
    // one may stick out above the box.
    if (row_.validBox) {
        rt::Rect r = vessel->getValidRect(*this);
        const rt::Rect& box = *row_.validBox;
        return r.x > box.x && r.right() < box.right() && r.bottom() > box.y && r.bottom() < box.bottom();
    }
    if (!row_.pointBox) return false;
    rt::Point p = globalToLocal(stagePositionOf(*vessel));
    const rt::Rect& box = *row_.pointBox;
    return p.x > box.x && p.x < box.right() && p.y > box.y && p.y < box.bottom();
}

void CupFiller::handleDrop(const vo::TouchedPointItem& item) {
    auto vessel = rt::nodeAs<InteractiveObj>(item.view);
    if (!vessel) return;
    // The one under the tap is the last to come: one pushed out before may still be sliding away.
    for (int i = holder_->numChildren() - 1; i >= 0; --i) {
        auto old = rt::nodeAs<InteractiveObj>(holder_->getChildAt(i));
        // The dropped vessel may already be in the holder and must not push itself out.
        if (!old || old == vessel) continue;
        old->moveByAndRelease(row_.pushOffset, this);
        break;
    }
    rt::Point at = typeOf(vessel.get()) == vo::Constant::TYPE_TEA_CUP ? row_.teaCupAt : row_.cupAt;
    // Held weakly, because the vessel may be gone before its slide ends.
    std::weak_ptr<rt::DisplayObject> weak = vessel;
    if (row_.slides) {
        moveInto(*vessel, *holder_);
        vessel->moveTo(at.x, at.y, [this, weak] { arrived(weak); }, self());
    } else {
        vessel->stopMove();
        holder_->addChild(vessel);
        vessel->setPosition(at.x, at.y);
        arrived(weak);
    }
}

void CupFiller::arrived(const std::weak_ptr<rt::DisplayObject>& weak) {
    auto vessel = weak.lock();
    // A vessel taken out of the holder on its way is not filled.
    if (!vessel || vessel->parent() != holder_.get()) return;
    auto* fillable = dynamic_cast<IFillable*>(vessel.get());
    if (!fillable || !fillable->isEmpty()) return;
    if (ani_) ani_->gotoAndPlay(2);
    controller::sound::SoundCtrller::getInstance().showFx("FX_WATER_MACHINE");
    fillable->setContent(row_.drink);
}

void CupFiller::onDown(rt::Event& event) {
    rt::Point p = globalToLocal(MouseTouch::stagePoint(event));
    const rt::Rect& stack = *row_.stackRect;
    if (p.x < stack.x || p.x >= stack.right() || p.y < stack.y || p.y >= stack.bottom()) return;
    auto cup = makeLinked<f1::Cup>(f1::Cup::CLASS_NAME);
    if (!cup) {
        // When no cup can be made, the press ends here and reaches no further listener.
        event.stopImmediatePropagation();
        return;
    }
    cup->setPosition(p.x, p.y);
    addChild(cup);
    handItemIntoDrag(event, cup);
}

}  // namespace hospital::ui::base
