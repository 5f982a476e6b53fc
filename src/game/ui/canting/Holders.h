#pragma once
// The open holders and decor pieces of the canteen: each a thin class carrying
// its row of numbers for the holder idiom (ui/base/Holder.h).
#include "game/ui/base/Holder.h"
#include "game/vo/SortChildren.h"

namespace hospital::ui::canting {

// The food counter top: items settle on level 0 among the counter's own parts.
class FoodHolder : public base::Holder {
public:
    static constexpr const char* CLASS_NAME = "ui.canting.FoodHolder";
    FoodHolder();
};

// The top of the microwave cabinet: items stand on 85, the latest in front.
class WeiBoLuTop : public base::Holder {
public:
    static constexpr const char* CLASS_NAME = "ui.canting.WeiBoLuTop";
    WeiBoLuTop();
};

// The fruit-and-food display: two levels (-22 and 152) and three compartments
// whose dividers push straddlers aside; nothing drawn taller than 300 px.
class ShuiGuoShiWu : public base::Holder {
public:
    static constexpr const char* CLASS_NAME = "ui.canting.ShuiGuoShiWu";
    ShuiGuoShiWu();

protected:
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
};

}  // namespace hospital::ui::canting
