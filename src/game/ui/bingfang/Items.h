#pragma once
// The catalogue items of the ward: the balloons of the balloon stand, the
// medicine bottles of the drawers and the sweets and fruit drawn in them.
#include "game/ui/base/CatalogueItems.h"
#include "game/ui/base/FoodItem.h"
#include "game/vo/Constant.h"

namespace hospital::ui::bingfang {

// A balloon rises, is held by its grip `holder` and goes back to the stand's
// slot named by `targetName` ("p1" .. "p3"). The stand makes balloons by
// class name, "ui.bingfang.BingFangBalloon" followed by the slot's number.
class BingFangBalloon : public base::FloatingItem {
public:
    static constexpr const char* CLASS_PREFIX = "ui.bingfang.BingFangBalloon";
    BingFangBalloon() : FloatingItem(vo::Constant::TYPE_BING_FANG_BALLOON) {}
};

class BingFangBalloon1 : public base::FromSlot<BingFangBalloon, 'p', 1> {};
class BingFangBalloon2 : public base::FromSlot<BingFangBalloon, 'p', 2> {};
class BingFangBalloon3 : public base::FromSlot<BingFangBalloon, 'p', 3> {};

class YaoPing : public base::MedicineBottle {};
class YaoPing2 : public base::MedicineBottle {};
class YaoPing3 : public base::MedicineBottle {};
class YaoPing4 : public base::MedicineBottle {};

// Drawer props: plain things to take out and put elsewhere.
class CupCake1 : public base::InteractiveObj {};
class CupCake2 : public base::InteractiveObj {};
class CaoMei : public base::InteractiveObj {};
class PuTao : public base::InteractiveObj {};
class Cake3 : public base::InteractiveObj {};
class Cake4 : public base::InteractiveObj {};
class Icecream : public base::InteractiveObj {};
class MianHuaTang : public base::InteractiveObj {};

// The bedside things on the beds' trays: food and drinks a character can have in bed.
class HanBao : public base::FoodItem {};
class Drink1 : public base::FoodItem {};
class Apple : public base::FoodItem {
public:
    Apple() { type = vo::Constant::TYPE_APPLE; }
};
class Hotdog : public base::FoodItem {};
class Fruits : public base::FoodItem {};
class Drink2 : public base::FoodItem {};
class Burger2 : public base::FoodItem {};
class Cole : public base::FoodItem {};

}  // namespace hospital::ui::bingfang
