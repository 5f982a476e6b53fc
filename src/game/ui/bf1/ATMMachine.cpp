#include "game/ui/bf1/ATMMachine.h"

namespace hospital::ui::bf1 {

int ATMMachine::stock_ = ATMMachine::START_STOCK;
ATMMachine* ATMMachine::last_ = nullptr;

ATMMachine::ATMMachine() {
    stock_ = START_STOCK;
    last_ = this;
}

ATMMachine::~ATMMachine() {
    if (last_ == this) last_ = nullptr;
}

void ATMMachine::onConstructed() {
    rt::MovieClip::onConstructed();
    showSign();
}

void ATMMachine::increase() {
    ++stock_;
    showSign();
}

void ATMMachine::showSign() {
    if (!last_) return;
    if (rt::NodePtr sign = last_->getChildByName("noResource")) sign->setVisible(stock_ == 0);
}

}  // namespace hospital::ui::bf1
