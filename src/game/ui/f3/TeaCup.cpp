/*
 * Keeps a cup's drink and bag as one frame number, which both picks the drawing and decides what
 * the cup does next. Filling, drinking, dropping a bag and pulling it out all change that number
 * through show(). lastTea_ keeps a dropped bag through drinking and refilling, until pullBag()
 * releases it.
 */
#include "game/ui/f3/TeaCup.h"

#include <algorithm>
#include <cmath>

#include "game/Linkage.h"
#include "game/MouseTouch.h"
#include "game/ui/base/DragHandOff.h"
#include "game/vo/Constant.h"
#include "game/core/FoodListener.h"
#include "game/vo/GameData.h"

namespace hospital::ui::f3 {

using base::handItemIntoDrag;
using vo::Constant;

TeaPack::TeaPack() { type = Constant::TYPE_TEA_PACK; }

TeaCup::TeaCup() {
    type = Constant::TYPE_TEA_CUP;
    acceptableList = {Constant::TYPE_TEA_PACK};
}

void TeaCup::onConstructed() {
    InteractiveContainer::onConstructed();
    water_ = getChildByNameAs<rt::MovieClip>("water");
    show(EMPTY);
}

void TeaCup::show(int frame) {
    // Clamped to 1..5, so 0 shows water and 9 the empty cup. The content is stored even when there
    // is no `water` part.
    content_ = std::clamp(frame, WATER, EMPTY);
    if (water_) water_->gotoAndStop(content_);
}

void TeaCup::setContent(int frame) {
    // A bag in the cup, dropped in or drawn, brews what is poured onto it.
    if ((frame == WATER || frame == COFFEE) && (lastTea_ || content_ == BAG)) frame = TEA;
    show(frame);
}

// Drinking takes the liquid and leaves the bag: 3 becomes 4, 1 and 2 become 5, and 4 or 5 stay as
// they are.
void TeaCup::doDrink() {
    if (content_ == WATER || content_ == COFFEE) show(EMPTY);
    else if (content_ == TEA) show(BAG);
}

bool TeaCup::canAcceptItem(const vo::TouchedPointItem& item) {
    if (showsBag() || !item.view) return false;
    rt::Point at = globalToLocal(stagePositionOf(*item.view));
    // The limits are strict and in the cup's own space, so they hold wherever the cup stands: (0,
    // -30) passes, (0, -2) does not.
    return at.x > -33 && at.x < 56 && at.y > -63 && at.y < -2;
}

void TeaCup::handleDrop(const vo::TouchedPointItem& item) {
    auto bag = rt::nodeAs<TeaPack>(item.view);
    if (!bag) return;
    lastTea_ = bag;
    bag->removeFromParent();
    // The `water` frame already draws the bag, so the real one is hidden.
    bag->setVisible(false);
    bag->setPosition(BAG_PLACE.x, BAG_PLACE.y);
    addChild(bag);
    show(content_ == EMPTY ? BAG : TEA);
}

void TeaCup::onDown(rt::Event& event) {
    if (showsBag() && !isDragged()) {
        rt::Point at = globalToLocal(MouseTouch::stagePoint(event));
        // A press at (32, -3) is 30 and 40 away, exactly 50, and so picks up the cup instead.
        if (std::hypot(at.x - TAG.x, at.y - TAG.y) < TAG_REACH) {
            pullBag(event);
            return;
        }
    }
    InteractiveContainer::onDown(event);
}

void TeaCup::pullBag(rt::Event& press) {
    std::shared_ptr<TeaPack> bag = lastTea_;
    if (!bag) {
        bag = makeLinked<TeaPack>(TeaPack::CLASS_NAME);
        if (!bag) return;
        bag->setPosition(BAG_PLACE.x, BAG_PLACE.y);
        addChild(bag);
    }
    bag->setVisible(true);
    // The cup lets go of the bag before the drag starts; the local pointer keeps it alive until it
    // is handed over.
    lastTea_.reset();
    show(content_ == BAG ? EMPTY : COFFEE);
    handItemIntoDrag(press, bag);
}

void TeaCup::doAction(const rt::RecordPtr& action) {
    InteractiveContainer::doAction(action);
    // Frames 1 to 3 hold a drink, so moving an empty cup or one with only a bag notifies nobody.
    if (action && action->string("type") == "DragMove" && content_ < BAG)
        vo::GameData::foodListener().notify(rt::Record::make({{"obj", self()}}));
}

}  // namespace hospital::ui::f3
