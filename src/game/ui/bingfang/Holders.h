#pragma once
// The open holders and decor pieces of the ward: each a thin class carrying
// its row of numbers for the holder idiom (ui/base/Holder.h).
#include "game/ui/base/CatalogueItems.h"
#include "game/ui/base/Holder.h"
#include "game/vo/Eclipse.h"
#include "game/vo/SortChildren.h"

namespace hospital::ui::bingfang {

// The props the holders here are drawn with: plain items (flowers on the first bedside table, the photo on the second,
// the tissues on the third, the flowers on the fourth).
class FlowerB1 : public base::TypedItem<0> {};
class PhotoFrame : public base::TypedItem<0> {};
class ZhiJinHe : public base::TypedItem<0> {};
class Flower2 : public base::TypedItem<0> {};

// A bedside table; items settle into its band -18..-11.
class Desk1 : public base::Holder, public vo::StaticObj {
public:
    static constexpr const char* CLASS_NAME = "ui.bingfang.Desk1";
    Desk1();
};

// A bedside table with a photo frame; its tap lamp `lamp` stays a drawn part.
class Desk2 : public base::Holder, public vo::StaticObj {
public:
    static constexpr const char* CLASS_NAME = "ui.bingfang.Desk2";
    Desk2();
};

// A bedside table with a potted plant and a tissue box.
class Desk3 : public base::Holder, public vo::StaticObj {
public:
    static constexpr const char* CLASS_NAME = "ui.bingfang.Desk3";
    Desk3();
};

// A bedside table with flowers.
class Desk4 : public base::Holder, public vo::StaticObj {
public:
    static constexpr const char* CLASS_NAME = "ui.bingfang.Desk4";
    Desk4();
};

// A bed's tray: an item stays where it was let go; the bed stocks it with addItem.
// Drawn inside each bed, it is linked with the beds.
class LittleDesk : public base::Holder {
public:
    static constexpr const char* CLASS_NAME = "ui.bingfang.LittleDesk";
    LittleDesk();
};

// The two-tier toy stand: an item held over its lower tier is taken; it comes
// down onto the upper tier's rim from above it, onto level 133 below it, and
// stays between the rims. Outside a tier's span its rims are not numbers.
class ToySet : public base::Holder {
public:
    static constexpr const char* CLASS_NAME = "ui.bingfang.ToySet";
    inline static const vo::Eclipse topEclipse{{12, 2}, 208, 82};
    inline static const vo::Eclipse bottomEclipse{{6, 94}, 315, 129};
    ToySet();
};

}  // namespace hospital::ui::bingfang
