/*
 * Returns a thrown-away banknote to the stock, provided vanish() reports true.
 */
#include "game/ui/bf1/Items.h"

#include "game/ui/bf1/ATMMachine.h"

namespace hospital::ui::bf1 {

void Money::reborn() {
    if (vanish()) ATMMachine::increase();
}

}  // namespace hospital::ui::bf1
