#pragma once
// The catalogue items of the cash machine's room: the banknote and the cakes.
#include "game/ui/base/DisposableItem.h"
#include "game/ui/base/FoodItem.h"
#include "game/vo/Constant.h"

namespace hospital::ui::bf1 {

// A banknote of the cash machine: thrown away, it goes back into the machine's stock.
class Money : public base::DisposableItem {
public:
    Money() { type = vo::Constant::TYPE_MONEY; }
    void reborn() override;
};

// Both cakes carry the first cake's kind.
class Cake1 : public base::FoodItem {
public:
    Cake1() { type = vo::Constant::TYPE_CAKE1; }
};

class Cake2 : public base::FoodItem {
public:
    Cake2() { type = vo::Constant::TYPE_CAKE1; }
};

}  // namespace hospital::ui::bf1
