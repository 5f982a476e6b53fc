#pragma once
// The open holders and decor pieces of the mother-and-baby room: each a thin class carrying
// its row of numbers for the holder idiom (ui/base/Holder.h).
#include "game/ui/base/CatalogueItems.h"
#include "game/ui/base/Holder.h"
#include "game/vo/SortChildren.h"

namespace hospital::ui::muyingshi {

// The props the holders here are drawn with: plain items (the photo frame on the decor desk, the toy dog in the bath,
// the toy clown in the play tent).
class XiangKuang : public base::TypedItem<0> {};
class BabyDog : public base::TypedItem<0> {};
class XiaoChouWanJu : public base::TypedItem<0> {};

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

// A shelf unit: an upper part (band -148..-101) and a lower shelf (band
// 32..55) with an end wall and a divider on each side.
class ChuGui1 : public base::Holder, public vo::StaticObj {
public:
    static constexpr const char* CLASS_NAME = "ui.muyingshi.ChuGui1";
    ChuGui1();
};

// The wide shelf unit: an upper shelf (band -45..29) and a lower one (band
// 156..220) split in three; its drawn books stay its own children.
class ChuGui2 : public base::Holder, public vo::StaticObj {
public:
    static constexpr const char* CLASS_NAME = "ui.muyingshi.ChuGui2";
    ChuGui2();
};

// The report rack: a sheet hangs with its registration point at x 5 and its
// bottom at 65, in front of the drawn sheet.
class BaoGaoJia : public base::Holder {
public:
    static constexpr const char* CLASS_NAME = "ui.muyingshi.BaoGaoJia";
    BaoGaoJia();
    void onConstructed() override;
    void handleDrop(const vo::TouchedPointItem& item) override;
    std::optional<rt::Rect> probe(const rt::Rect& r) override;

private:
    std::shared_ptr<rt::Sprite> sheets_;
};

}  // namespace hospital::ui::muyingshi
