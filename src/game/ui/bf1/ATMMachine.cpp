#include "game/ui/bf1/ATMMachine.h"

namespace hospital::ui::bf1 {

void ATMMachine::onConstructed() {
    rt::MovieClip::onConstructed();
    showSign();
}

void ATMMachine::increase() {
    ++stock_;
    showSign();
}

void ATMMachine::showSign() {
    if (!last()) return;
    if (rt::NodePtr sign = last()->getChildByName("noResource")) sign->setVisible(stock_ == 0);
}

}  // namespace hospital::ui::bf1
