/*
 * Models a stack as a chain, each cup holding the next in its container, with findChildCup walking
 * to the top. What a cup shows is two values, a content frame and a mask height, and it counts as
 * drinkable only when both say so. The drink machine calls setContentIdx and then addProgress on
 * each tick, while doDrink only changes the frame.
 */
#include "game/ui/canting/CoffeeCup.h"

#include <algorithm>
#include <cmath>

#include "game/vo/Constant.h"
#include "game/core/FoodListener.h"
#include "game/vo/GameData.h"
#include "runtime/display/container.h"

namespace hospital::ui::canting {

using vo::Constant;

CoffeeCup::CoffeeCup() {
    type = Constant::TYPE_COFFEE_CUP;
    acceptableList = {Constant::TYPE_COFFEE_CUP};
    areaRect = AREA;
}

void CoffeeCup::onConstructed() {
    InteractiveContainer::onConstructed();
    contentClip_ = getChildByNameAs<rt::MovieClip>("content");
    mask_ = getChildByName("maskView");
    if (contentClip_ && mask_) contentClip_->setMask(mask_);
    container_ = getChildByNameAs<rt::DisplayObjectContainer>("container");
    // A drawing without a container gets an empty one, so stacking works all the same.
    if (!container_) {
        container_ = std::make_shared<rt::Sprite>();
        container_->setName("container");
        addChild(container_);
    }
    showContent(EMPTY);
    setLevel(LEVEL_EMPTY);
}

CoffeeCup* CoffeeCup::stacked() const {
    if (!container_) return nullptr;
    for (const rt::NodePtr& child : container_->children())
        if (auto* cup = dynamic_cast<CoffeeCup*>(child.get())) return cup;
    return nullptr;
}

CoffeeCup& CoffeeCup::findChildCup() {
    CoffeeCup* top = this;
    while (CoffeeCup* next = top->stacked()) top = next;
    return *top;
}

void CoffeeCup::addCup(const std::shared_ptr<CoffeeCup>& cup) {
    if (!cup || !container_ || cup.get() == this) return;
    cup->setPosition(0, 0);
    container_->addChild(cup);
}

void CoffeeCup::showContent(int frame) {
    content_ = std::clamp(frame, 1, EMPTY);
    if (contentClip_) contentClip_->gotoAndStop(content_);
}

// Smaller y means fuller. The level is kept even without a mask, since hasDrink reads it.
void CoffeeCup::setLevel(double y) {
    level_ = y;
    if (mask_) mask_->setY(y);
}

void CoffeeCup::setContentIdx(int n) {
    CoffeeCup& top = findChildCup();
    // The same drink again keeps its level, so repeated calls during a pour do not empty the cup.
    if (top.content_ == n) return;
    top.showContent(n);
    top.setLevel(LEVEL_EMPTY);
}

void CoffeeCup::addProgress(double p) {
    CoffeeCup& top = findChildCup();
    // From 70, p 0.5 gives 38.5; a further 0.6 would give 0.7 and is held at 7.
    top.setLevel(std::max(top.level_ - LEVEL_RANGE * p, LEVEL_FULL));
}

void CoffeeCup::fillWater() {
    if (hasChild()) return;
    showContent(WATER);
    setLevel(LEVEL_FULL);
}

void CoffeeCup::doDrink() {
    CoffeeCup& top = findChildCup();
    // The level stays as it was; the next setContentIdx with a drink lowers it.
    if (top.content_ != EMPTY) top.showContent(EMPTY);
}

bool CoffeeCup::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* cup = dynamic_cast<CoffeeCup*>(item.view.get());
    // Only the stack below must be without drink: the dropped cup may bring one, and it or the top
    // of its own stack becomes the new top.
    if (!cup || findChildCup().hasDrink()) return false;
    rt::Rect r = cup->getValidRect(*this);
    rt::Rect stack = getBounds(this);
    double centre = r.x + r.width / 2;
    return std::abs(centre) < 30 && r.bottom() > stack.top() && r.bottom() < stack.bottom();
}

void CoffeeCup::handleDrop(const vo::TouchedPointItem& item) {
    findChildCup().addCup(rt::nodeAs<CoffeeCup>(item.view));
}

void CoffeeCup::doAction(const rt::RecordPtr& action) {
    InteractiveContainer::doAction(action);
    // The top cup's drink is tested, but the object reported is this cup.
    if (action && action->string("type") == "DragMove" && findChildCup().hasDrink())
        vo::GameData::foodListener().notify(rt::Record::make({{"obj", self()}}));
}

}  // namespace hospital::ui::canting
