#pragma once
// The easter egg's cotton candy: a big sweet that, once eaten, is gone.
#include "game/ui/base/FoodItem.h"

namespace hospital::ui::caidan {

class SpecialMHT : public base::FoodItem {
public:
    SpecialMHT() { inHandLimit = 100; }
    void doEatAndReborn() override {
        rt::NodePtr keep = self();
        removeFromParent();
    }
};

}  // namespace hospital::ui::caidan
