#pragma once
// The open holders and decor pieces of floor 3: each a thin class carrying
// its row of numbers for the holder idiom (ui/base/Holder.h).
#include "game/ui/base/CatalogueItems.h"
#include "game/ui/base/Holder.h"
#include "game/vo/SortChildren.h"

namespace hospital::ui::f3 {

// The props the holders here are drawn with: plain items (the flower basket on the desk).
class FlowerBasket : public base::TypedItem<0> {};

// The desk of floor 3: an item stays where it was let go.
class Desk : public base::Holder, public vo::StaticObj {
public:
    static constexpr const char* CLASS_NAME = "ui.f3.Desk";
    Desk();
};

// The tea board: items settle on level -32; its cups take tea bags first.
// Its second cup starts as a cup of tea with the bag in it.
class HengBan : public base::Holder, public vo::StaticObj {
public:
    static constexpr const char* CLASS_NAME = "ui.f3.HengBan";
    HengBan();
    void onConstructed() override;
};

// The tea table (it takes the wheelchair): an item stays where it was let go.
class Table : public base::Holder {
public:
    static constexpr const char* CLASS_NAME = "ui.f3.Table";
    Table();
};

// The little cabinet: books on its inner shelf, the book `book` on its top.
class XiaoGui : public base::LittleCabinet, public vo::StaticObj {
public:
    static constexpr const char* CLASS_NAME = "ui.f3.XiaoGui";
    XiaoGui();
};

// The card holder: a card slides onto (0, -14) in front of the drawn card.
// No item of the game is a card, so it takes nothing in play.
class InfoCardC : public base::Holder {
public:
    static constexpr const char* CLASS_NAME = "ui.f3.InfoCardC";
    InfoCardC();
    void onConstructed() override;
    void handleDrop(const vo::TouchedPointItem& item) override;
    std::optional<rt::Rect> probe(const rt::Rect& r) override;

private:
    std::shared_ptr<rt::Sprite> cards_;
};

}  // namespace hospital::ui::f3
