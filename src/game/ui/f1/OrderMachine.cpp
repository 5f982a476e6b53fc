#include "game/ui/f1/OrderMachine.h"

#include "game/ui/f1/No.h"

namespace hospital::ui::f1 {

OrderMachine* OrderMachine::last_ = nullptr;

OrderMachine::OrderMachine() {
    last_ = this;
}

OrderMachine::~OrderMachine() {
    if (last_ == this) last_ = nullptr;
}

void OrderMachine::onConstructed() {
    rt::MovieClip::onConstructed();
    onRecycle();
}

OrderMachine* OrderMachine::getInstance() {
    return last_;
}

void OrderMachine::onRecycle() {
    if (rt::NodePtr sign = getChildByName("noResource")) sign->setVisible(!No::hasNo());
}

}  // namespace hospital::ui::f1
