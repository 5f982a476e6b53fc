/*
 * Puts a discarded tissue back in stock only if vanish() returns true.
 */
#include "game/ui/f2/Items.h"

#include "game/ui/f2/WeiShengZhiBox.h"

namespace hospital::ui::f2 {

void WeiShengZhi::reborn() {
    if (vanish()) WeiShengZhiBox::recycle();
}

}  // namespace hospital::ui::f2
