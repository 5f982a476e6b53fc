#pragma once
// The catalogue items of the canteen: the napkin, the sauce bottles and the food.
#include "game/ui/base/DisposableItem.h"
#include "game/ui/base/FoodItem.h"
#include "game/vo/Constant.h"
#include "runtime/tween/tween.h"

namespace hospital::ui::canting {

// A napkin of the tissue box; thrown away, it is gone.
class Paper : public base::DisposableItem {};

// A sauce bottle tilts while it is held and turns upright when let go.
class TiaoWeiPing : public base::InteractiveObj {
public:
    static constexpr double TILT = -56;
    static constexpr double TURN_SECONDS = 0.2;
    void doAction(const rt::RecordPtr& action) override;

private:
    rt::TweenPtr tilt_;
};

class TiaoWeiPing1 : public TiaoWeiPing {};
class TiaoWeiPing2 : public TiaoWeiPing {};

class Apple : public base::FoodItem {
public:
    Apple() { type = vo::Constant::TYPE_APPLE; }
};

// A dish the microwave may heat.
class Dish : public base::FoodItem {
public:
    bool canWeiBo() override { return true; }
};

class Beaf : public Dish {};
class ChaShao : public Dish {};
class Hotdog3 : public Dish {};
class ZhaXia : public Dish {};
class ZhaYu : public Dish {};
class ZhuShi1 : public Dish {};
class ZhuShi2 : public Dish {};

}  // namespace hospital::ui::canting
