#pragma once
// The open holders and decor pieces of the mother-and-baby room: each a thin class carrying
// its row of numbers for the holder idiom (ui/base/Holder.h).
#include "game/ui/base/Holder.h"
#include "game/vo/SortChildren.h"

namespace hospital::ui::muyingshi {

// A cupboard: items settle on level 51.
class ChuGui3 : public base::Holder, public vo::StaticObj {
public:
    static constexpr const char* CLASS_NAME = "ui.muyingshi.ChuGui3";
    ChuGui3();
};

// The bath-products shelf: items settle on level 70, tall ones further down until their top is at -90.
class XiYuYongPin : public base::Holder {
public:
    static constexpr const char* CLASS_NAME = "ui.muyingshi.XiYuYongPin";
    XiYuYongPin();
};

// A decor desk with a photo frame; it takes nothing.
class Desk : public base::DecorHolder, public vo::StaticObj {
public:
    static constexpr const char* CLASS_NAME = "ui.muyingshi.Desk";
    Desk();
};

// The play tent with its toy; it takes nothing.
class ZhangPeng : public base::DecorHolder, public vo::StaticObj {
public:
    static constexpr const char* CLASS_NAME = "ui.muyingshi.ZhangPeng";
    ZhangPeng();
};

}  // namespace hospital::ui::muyingshi
