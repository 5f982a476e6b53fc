#include "game/ui/f1/OrderMachine.h"

#include "game/ui/f1/No.h"

namespace hospital::ui::f1 {

void OrderMachine::onConstructed() {
    rt::MovieClip::onConstructed();
    onRecycle();
}

void OrderMachine::onRecycle() {
    if (rt::NodePtr sign = getChildByName("noResource")) sign->setVisible(!No::hasNo());
}

}  // namespace hospital::ui::f1
