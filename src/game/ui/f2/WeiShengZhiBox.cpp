#include "game/ui/f2/WeiShengZhiBox.h"

namespace hospital::ui::f2 {

int WeiShengZhiBox::stock_ = WeiShengZhiBox::START_STOCK;
WeiShengZhiBox* WeiShengZhiBox::last_ = nullptr;

WeiShengZhiBox::WeiShengZhiBox() {
    last_ = this;
}

WeiShengZhiBox::~WeiShengZhiBox() {
    if (last_ == this) last_ = nullptr;
}

void WeiShengZhiBox::recycle() {
    ++stock_;
    if (stock_ == 1 && last_) last_->refill();
}

bool WeiShengZhiBox::take() {
    if (stock_ <= 0) return false;
    --stock_;
    return true;
}

}  // namespace hospital::ui::f2
