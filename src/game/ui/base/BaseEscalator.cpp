/*
 * Decides where an escalator can be dropped on and what happens to the thing dropped.
 * canAcceptItem() tests the place against the geometry, and handleDrop() then sends a character to
 * one of the two AutoEscalators or sets an object down in the holder. Characters are judged by a
 * single point, objects by their valid rectangle.
 */
#include "game/ui/base/BaseEscalator.h"

#include <algorithm>

#include "game/controller/sound/SoundCtrller.h"
#include "game/ui/base/AutoEscalator.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/vo/Constant.h"
#include "game/vo/RewardsCollection.h"

namespace hospital::ui::base {

BaseEscalator::BaseEscalator() { disacceptableList.clear(); }

void BaseEscalator::onConstructed() {
    down_ = std::dynamic_pointer_cast<AutoEscalator>(getChildByName("down"));
    up_ = std::dynamic_pointer_cast<AutoEscalator>(getChildByName("up"));
    container_ = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(getChildByName("container"));
    // Listed as a child container as well, so it is known to the drop handling inherited from
    // DropContainer.
    if (container_) childContainers.push_back(container_);
}

bool BaseEscalator::isPerson(const rt::DisplayObject& view) { return typeOf(&view) == vo::Constant::TYPE_PERSON; }

bool BaseEscalator::canAcceptItem(const vo::TouchedPointItem& item) {
    if (!geometry || !item.view || !container_) return false;
    const Geometry& g = *geometry;
    if (isPerson(*item.view)) {
        rt::Point p = globalToLocal(stagePositionOf(*item.view));
        // With personX 300, personY 400 and personX2 50, the point (200, 450) is taken by the
        // first test and (40, 100) by the second, while (200, 300) is refused.
        return (p.x < g.personX && p.y > g.personY) || p.x <= g.personX2;
    }
    auto* obj = dynamic_cast<const InteractiveObj*>(item.view.get());
    if (!obj) return false;
    rt::Rect r = obj->getValidRect(*this);
    return (r.bottom() > g.objPt1.y && r.right() < g.objPt1.x) || (r.bottom() > g.objPt2.y && r.right() < g.objPt2.x) ||
           r.right() < g.objLeft;
}

void BaseEscalator::handleDrop(const vo::TouchedPointItem& item) {
    if (!item.view || !container_ || !geometry) return;
    const Geometry& g = *geometry;
    if (isPerson(*item.view)) {
        rt::Point p = globalToLocal(stagePositionOf(*item.view));
        moveInto(*item.view, *container_);
        controller::sound::SoundCtrller::getInstance().showFx(FX_ESLATOR);
        auto medals = vo::RewardsCollection::getInstance();
        if (!medals->hasGot(MEDAL_ESCALATOR)) medals->show(MEDAL_ESCALATOR);
        // If one path is missing the other is used whatever the height. With both, y grows
        // downwards, so a character dropped below personLiftY rides `down`, and one at or above it
        // rides `up`.
        AutoEscalator* path = !down_ ? up_.get() : !up_ ? down_.get() : p.y > g.personLiftY ? down_.get() : up_.get();
        if (path) path->handle(item.view);
        return;
    }
    moveInto(*item.view, *container_);
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return;
    rt::Rect r = obj->getValidRect(*container_);
    // Pushes right and down but never back: with objBaseX 300, a left edge at 250 moves by 50 and
    // one at 320 stays.
    rt::Point by{std::max(0.0, g.objBaseX - r.left()), std::max(0.0, g.objBaseY - r.bottom())};
    obj->moveBy(by.x, by.y);
    vo::SortChildren::sort(*container_, *obj, by);
}

void BaseEscalator::handleAutoPerson(const rt::NodePtr& person, int dir) {
    AutoEscalator* path = dir == 1 ? down_.get() : up_.get();
    if (path) path->antiHandle(person);
}

}  // namespace hospital::ui::base
