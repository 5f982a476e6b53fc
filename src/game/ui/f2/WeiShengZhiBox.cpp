#include "game/ui/f2/WeiShengZhiBox.h"

namespace hospital::ui::f2 {

void WeiShengZhiBox::recycle() {
    ++stock_;
    if (stock_ == 1 && last()) last()->refill();
}

bool WeiShengZhiBox::take() {
    if (stock_ <= 0) return false;
    --stock_;
    return true;
}

}  // namespace hospital::ui::f2
