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
    rt::Point global = item.parent() ? item.parent()->localToGlobal({item.x(), item.y()}) : rt::Point{item.x(), item.y()};
    rt::Point local = inner_->globalToLocal(global);
    rt::NodePtr keep = item.self();
    item.setPosition(local.x, local.y);
    inner_->addChild(keep);
}

}  // namespace hospital::ui::canting
