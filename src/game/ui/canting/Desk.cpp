#include "game/ui/canting/Desk.h"

#include "game/ui/base/InteractiveObj.h"
#include "game/vo/Constant.h"

namespace hospital::ui::canting {

Desk::Desk() {
    disacceptableList.push_back(vo::Constant::TYPE_PERSON);
    inner_->setName("inner");
}

void Desk::onConstructed() {
    DropContainer::onConstructed();
    addChild(inner_);
}

void Desk::addItem(base::InteractiveObj& item) {
    if (inner_->parent() != this) addChild(inner_);
    moveInto(item, *inner_);
}

}  // namespace hospital::ui::canting
