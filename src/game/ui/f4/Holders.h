#pragma once
// The open holders and decor pieces of floor 4: each a thin class carrying
// its row of numbers for the holder idiom (ui/base/Holder.h).
#include "game/ui/base/CatalogueItems.h"
#include "game/ui/base/Holder.h"
#include "game/vo/SortChildren.h"

namespace hospital::ui::f4 {

// The props the holders here are drawn with: plain items (the flowers on the desk).
class Flowers : public base::TypedItem<0> {};

// The desk of floor 4 (it takes the mobile bin): an item stays where it was let go.
class Desk : public base::Holder {
public:
    static constexpr const char* CLASS_NAME = "ui.f4.Desk";
    Desk();
};

// The little cabinet: books on its inner shelf, the plant `huaPen` on its top.
class XiaoGui : public base::LittleCabinet, public vo::StaticObj {
public:
    static constexpr const char* CLASS_NAME = "ui.f4.XiaoGui";
    XiaoGui();
};

// The wall rack: walking aids and bandage socks hang on their hooks (the
// first of a pair whose reach holds the item's registration point), other
// things stand on its shelves at -92; all in its drawn `container`.
class WallC : public base::Holder, public vo::StaticObj {
public:
    static constexpr const char* CLASS_NAME = "ui.f4.WallC";
    struct Hook {
        std::int32_t kind;
        std::vector<rt::Point> at;  // in `container`, the first in reach wins
    };
    static const std::vector<Hook>& hooks();
    static constexpr double REACH = 200;

    WallC();
    void handleDrop(const vo::TouchedPointItem& item) override;

protected:
    bool canAcceptItem(const vo::TouchedPointItem& item) override;

private:
    // The hook a hanging kind goes to, if it is in reach; nullptr for other kinds.
    const rt::Point* hookFor(const base::InteractiveObj& item, bool& hangs);
};

}  // namespace hospital::ui::f4
