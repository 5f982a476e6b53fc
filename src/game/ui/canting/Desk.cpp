/*
 * Keeps the table's items in one holder sprite, apart from the table's own drawing. Drops and
 * stocking both end there through moveInto, but only a drop is sorted by depth.
 */
#include "game/ui/canting/Desk.h"

#include "game/ui/base/InteractiveObj.h"
#include "game/vo/Constant.h"
#include "game/vo/SortChildren.h"

namespace hospital::ui::canting {

Desk::Desk() {
    disacceptableList.push_back(vo::Constant::TYPE_PERSON);
    inner_->setName("inner");
}

void Desk::onConstructed() {
    DropContainer::onConstructed();
    // Added after the drawn parts, so items show in front of them.
    addChild(inner_);
}

bool Desk::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<base::InteractiveObj*>(item.view.get());
    if (!obj) return false;
    rt::Rect r = obj->getValidRect(*this);
    return r.left() > -210 && r.right() < 210 && r.bottom() > -97 && r.top() < -58;
}

void Desk::handleDrop(const vo::TouchedPointItem& item) {
    if (!item.view) return;
    // Puts the holder back if it has been taken off the table, so the item is not moved into a
    // detached sprite.
    if (inner_->parent() != this) addChild(inner_);
    moveInto(*item.view, *inner_);
    vo::SortChildren::sort(*inner_, *item.view);
}

void Desk::addItem(base::InteractiveObj& item) {
    if (inner_->parent() != this) addChild(inner_);
    moveInto(item, *inner_);
}

}  // namespace hospital::ui::canting
